/*
 * Turns a decal number into the look fields of one vehicle's handler, the current target.
 * ChangeColor picks that target by scene and then goes through apply(), where the material,
 * pattern, tint and tiling are written; applyGarageDecal and applyGamePlayDecal skip the choice
 * and reuse the last target. Decal 0 means bare paint, and decal i reads entry i - 1 of both the
 * pattern list and the vehicle's settings. A handler that is enabled sends its stored choice
 * through the same path.
 */
#include "game/customization/CarDecalManager.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/customization/CarDecalHandler.hpp"
#include "game/customization/CustomKeys.hpp"
#include "game/customization/CustomizationContent.hpp"
#include "game/customization/ShownVehicle.hpp"
#include "game/play/GamePlayManager.hpp"

namespace {
constexpr const char* kGarageScene = "RACING_GAME_GARAGE_demo_02";
}

CarDecalManager* CarDecalManager::instance() {
    return firstInstance<CarDecalManager>();
}

CarDecalManager* CarDecalManager::ensure(Runtime& rt, const CustomizationContent& content,
                                         const std::vector<Color>& stockColors) {
    // An existing manager is returned as it is: the content and stock colours passed in are then
    // ignored.
    if (auto* m = instance()) return m;
    Object* o = rt.create("CarDecalManager");
    o->dontDestroyOnLoad = true;
    auto* m = o->add<CarDecalManager>();
    m->stockCarColors = stockColors;
    for (const DecalPattern& p : content.decals) m->carDecals.push_back(p.pattern);
    return m;
}

void CarDecalManager::awake() {
    claimFirstInstance(this);
}
void CarDecalManager::onDestroy() {
    releaseFirstInstance(this);
}

void CarDecalManager::describe(Describe& d) {
    d.field("lastColor", lastColor);
    d.opInt("ChangeColor", [this](int id) { ChangeColor(id); });
    d.opInt("applyGarageDecal", [this](int id) { applyGarageDecal(id); });
    d.opInt("applyGamePlayDecal", [this](int id) { applyGamePlayDecal(id); });
}

CarDecalHandler* CarDecalManager::carDecalHandler() const {
    return dynamic_cast<CarDecalHandler*>(target_.get());
}
void CarDecalManager::setTarget(CarDecalHandler* h) {
    target_ = OwnerRef(h);
}

void CarDecalManager::ChangeColor(int id) {
    lastColor = id;
    if (rt().activeScene() == kGarageScene) {
        // With no vehicle shown, the previous target stays and receives the decal.
        if (Object* car = shownVehicle()) setTarget(car->get<CarDecalHandler>());
        applyGarageDecal(id);
        return;
    }
    if (auto* gpm = GamePlayManager::instance(); gpm && gpm->playerCar)
        setTarget(gpm->playerCar->get<CarDecalHandler>());
    applyGamePlayDecal(id);
}

void CarDecalManager::applyGarageDecal(int id) {
    apply(id, true, true);
}
void CarDecalManager::applyGamePlayDecal(int id) {
    apply(id, false, false);
}

void CarDecalManager::apply(int id, bool garage, bool needTexture) {
    CarDecalHandler* h = carDecalHandler();
    if (!h) return;
    if (id == 0) {
        // Pattern, tint and tiling keep their old values here; wearsDecal() goes by the material
        // name alone, so they no longer count.
        h->material = h->carMaterial.carOrignalMat;
        h->applied = 0;
        return;
    }
    const int n = static_cast<int>(carDecals.size());
    const bool texture = id >= 1 && id <= n;
    // With 5 patterns, decal 6 in the garage stops here and leaves the look as it was, while in a
    // level it goes on to the bare paint below.
    if (needTexture && !texture) return;
    const int settings = static_cast<int>(h->carDecalSettings.size());
    if (!texture || id > settings) {
        // A stored choice beyond the lists: keep the bare paint rather than read past them.
        spdlog::warn(
            "[customization] decal {} of vehicle {} is not in its lists ({} patterns, {} "
            "settings): no decal",
            id, h->carID, n, settings);
        h->material = h->carMaterial.carOrignalMat;
        h->applied = 0;
        return;
    }
    const CarDecalSettings& s = h->carDecalSettings[id - 1];
    h->material = h->carMaterial.carBodyDecalMat;
    h->decalTexture = carDecals[id - 1];
    h->decalColor = garage ? s.mainColor.mainColorGarage : s.mainColor.mainColorGamePlay;
    h->decalTiling = s.tiling;
    h->applied = id;
}

void CarDecalHandler::onEnable() {
    const int id = CustomKeys::equippedItem(rt().prefs(), PartKind::Paint, carID);
    if (auto* m = CarDecalManager::instance()) {
        // ChangeColor has to come first, because it picks the target that applyGamePlayDecal then
        // works on.
        m->ChangeColor(id);
        m->applyGamePlayDecal(id);
    }
}

void CarDecalHandler::describe(Describe& d) {
    d.field("carID", carID);
    d.field("material", material);
    d.field("decalTexture", decalTexture);
    d.field("decalColor", decalColor);
    d.field("applied", applied);
}
