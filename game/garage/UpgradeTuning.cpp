/*
 * Applies the stored upgrade levels of one vehicle to its live driving values and fits a nitro
 * component with an on-screen button. applyUpgrades reads the levels through UpgradeRules,
 * multiplies the Vehicle fields in place, then sets up NitroBoost and has nitroButton build the
 * widgets that fire it. A car without a Vehicle is left as it is.
 */
#include "game/garage/UpgradeTuning.hpp"

#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "engine/Widgets.hpp"
#include "game/garage/GarageCatalogue.hpp"
#include "game/garage/NitroBoost.hpp"
#include "game/garage/UpgradeRules.hpp"

namespace {
Object* nitroButton(Runtime& rt, Vehicle& v, NitroBoost* nitro) {
    // Without a control panel there is nowhere to put the button; the nitro is still fitted, with
    // a null button and no fill bar set here.
    if (!v.controlButtons) return nullptr;
    Object* b = rt.createUi("nitroButton", v.controlButtons);
    b->rect.anchor = {1, 1};
    b->rect.anchoredPosition = {-110, -300};
    b->rect.size = {100, 100};
    auto* im = b->add<Image>();
    im->sprite = "btnNitro";
    im->color = {0.2f, 0.55f, 1.0f, 1};
    im->nativeSize = b->rect.size;
    // The listener keeps the car's id, not a pointer, and looks the car up at each press, so a
    // press that finds no runtime, car or nitro does nothing.
    b->add<Button>()->addListener([id = v.object()->id()] {
        Runtime* r = Runtime::current();
        Object* car = r ? r->byId(id) : nullptr;
        if (auto* n = car ? car->get<NitroBoost>() : nullptr) n->fire();
    });
    Object* fill = rt.createUi("nitroFill", b);
    fill->rect.anchor = {0.5f, 1};
    fill->rect.anchoredPosition = {0, -10};
    fill->rect.size = {80, 10};
    auto* fi = fill->add<Image>();
    fi->color = {1, 1, 1, 1};
    fi->fillMethod = Image::FillMethod::Horizontal;
    // The bar lies over the button and must not catch presses meant for it.
    fi->raycastTarget = false;
    Object* label = rt.createUi("nitroLabel", b);
    label->rect.size = {100, 40};
    auto* t = label->add<Text>();
    t->text = "NOS";
    t->fontSize = 26;
    t->bold = true;
    nitro->nitroFill = fill;
    return b;
}
}  // namespace

void applyUpgrades(Runtime& rt, Object& car, int index, const UpgradeEffects& fx) {
    Vehicle* v = car.get<Vehicle>();
    if (!v) return;
    Prefs& p = rt.prefs();
    auto level = [&](int category) { return UpgradeRules::storedLevel(p, index, category); };
    v->acceleration *= upgradeFactor(fx.acceleration, level(Engine));
    v->maxSpeedKmh *= upgradeFactor(fx.topSpeed, level(Turbo));
    v->brakeDeceleration *= upgradeFactor(fx.braking, level(Brake));
    v->lateralGrip *= upgradeFactor(fx.grip, level(Suspension));

    auto* nitro = car.add<NitroBoost>();
    // One factor improves both times: at 1.25, a 4 s burst becomes 5 s and a 10 s recharge drops
    // to 8 s.
    const float better = upgradeFactor(fx.nitroLevelFive, level(Nitro));
    nitro->boost = fx.nitroBoost;
    nitro->seconds = fx.nitroSeconds * better;
    nitro->recharge = fx.nitroRecharge / better;
    nitro->nitroButton = nitroButton(rt, *v, nitro);
}
