#include "game/editor/SelfCreativeMode.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/CamLerpSelfMode.hpp"
#include "game/editor/CustomLevelUi.hpp"
#include "game/editor/CustomizeLevel.hpp"
#include "game/editor/RoadPatch.hpp"
#include "game/editor/SelfCreativeEntry.hpp"
#include "game/editor/SelfCreativeModeMission.hpp"
#include "game/editor/StartingPointManager.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/LevelRoute.hpp"
#include "game/play/ParkedCutscene.hpp"
#include "game/play/VehicleControl.hpp"
#include "game/shell/PrefKeys.hpp"

namespace K = PrefKeys;

SelfCreativeMode* SelfCreativeMode::instance() {
    return firstInstance<SelfCreativeMode>();
}

void SelfCreativeMode::awake() {
    claimFirstInstance(this);
    // The editor's scene is always the self-made level, however it was reached (the entry, a
    // restart, a retry from the result screen): the level run must not bring a vehicle at start.
    rt().prefs().setInt(K::Mode, kSelfCreativeModeNumber);
}

void SelfCreativeMode::onDestroy() {
    releaseFirstInstance(this);
}

void SelfCreativeMode::describe(Describe& d) {
    d.field("selfCreativeUI", selfCreativeUI);
    d.field("creativeButtons", creativeButtons);
    d.field("panels", panels);
    d.field("selected", selected);
    d.field("noSelected", noSelected);
    d.field("selectedState", selectedState);
    d.field("nonSelectedState", nonSelectedState);
    d.field("selectedColor", selectedColor);
    d.field("noSelectedColor", noSelectedColor);
    d.field("selfCreativeMissions", selfCreativeMissions);
    d.field("currentCreativeMissionID", currentCreativeMissionID);
    d.field("currentCreativeMission", currentCreativeMission);
    d.field("blackScreen", blackScreen);
    d.field("parked", parked);
    d.op("selectStartingPoint", [this] { selectStartingPoint(); });
    d.op("selectHurdle", [this] { selectHurdle(); });
    d.op("selectRoad", [this] { selectRoad(); });
    d.op("hideEahNEverting", [this] { hideEahNEverting(); });
    d.op("startParkedCutscene", [this] { startParkedCutscene(); });
}

SelfCreativeModeMission* SelfCreativeMode::mission() {
    auto* m = instance();
    return m && m->currentCreativeMission
               ? m->currentCreativeMission->get<SelfCreativeModeMission>()
               : nullptr;
}

void SelfCreativeMode::itemLook(Object* button, bool highlighted, bool withText) {
    auto* m = instance();
    if (!button || !m) return;
    if (auto* img = button->get<Image>()) {
        img->sprite = highlighted ? m->selectedState : m->nonSelectedState;
        img->color = highlighted ? m->selectedStateTint : m->nonSelectedStateTint;
    }
    if (!withText) return;
    if (auto* label = button->getInChildren<Text>(true))
        label->color = highlighted ? m->selectedColor : m->noSelectedColor;
}

// ---------------------------------------------------------------- tabs

void SelfCreativeMode::openTab(int tab) {
    if (selfCreativeUI) selfCreativeUI->setActive(true);
    for (int i = 0; i < static_cast<int>(creativeButtons.size()); ++i) {
        Object* b = creativeButtons[i];
        if (!b) continue;
        if (auto* btn = b->get<Button>()) btn->interactable = i == tab;
        if (auto* img = b->get<Image>()) {
            img->sprite = i == tab ? selected : noSelected;
            img->color = i == tab ? selectedTint : noSelectedTint;
        }
    }
    // The panel of the tab is shown after the others are hidden: the road panel starts asking for
    // pieces the moment it is shown.
    for (int i = 0; i < static_cast<int>(panels.size()); ++i)
        if (panels[i] && i != tab) panels[i]->setActive(false);
    if (currentCreativeMission) currentCreativeMission->setActive(true);
    if (tab < static_cast<int>(panels.size()) && panels[tab]) panels[tab]->setActive(true);
}

void SelfCreativeMode::selectStartingPoint() {
    openTab(0);
}
void SelfCreativeMode::selectHurdle() {
    openTab(1);
}
void SelfCreativeMode::selectRoad() {
    openTab(2);
}

// ---------------------------------------------------------------- closing sequence

void SelfCreativeMode::hideEahNEverting() {
    rt().scheduler.invoke(this, "FadeIn", kFadeInDelay, [this] { FadeIn(); });
}

void SelfCreativeMode::FadeIn() {
    if (blackScreen) {
        blackScreen->setActive(true);
        if (auto* g = blackScreen->get<CanvasGroup>()) {
            g->alpha = 0;
            TweenSpec spec;
            spec.duration = kToBlack;
            rt().tweens.alphaTo(this, "blackScreen", g, 1.0f, spec);
        }
    }
    rt().scheduler.invoke(this, "FadeOut", kFadeOutDelay, [this] { FadeOut(); });
}

void SelfCreativeMode::FadeOut() {
    if (auto* gpm = GamePlayManager::instance()) {
        gpm->spawnPlayerCar();
        placeVehicle();
    }
    rt().scheduler.invoke(this, "startMission", kStartMissionDelay, [this] { startMission(); });
}

// The level run applies no start point in this mode; the vehicle goes where the chosen start
// area stands, and the autopilot gets that start's route.
void SelfCreativeMode::placeVehicle() {
    auto* gpm = GamePlayManager::instance();
    auto* m = mission();
    if (!gpm || !gpm->playerCar || !m) return;
    int start = rt().prefs().getInt(K::StartingPoint);
    if (start < 0 || start >= static_cast<int>(m->routes.size())) {
        spdlog::warn("[editor] starting point {} is not one of the template's {}; using 0", start,
                     m->routes.size());
        start = 0;
    }
    RoadPatch* first = m->GetRoadPatch(0);
    auto* starts = first ? first->obj().get<StartingPointManager>() : nullptr;
    if (starts && start < static_cast<int>(starts->startinPoint.size()) &&
        starts->startinPoint[start]) {
        // The arrows may have moved the highlight past the variant last tapped: the drive starts
        // from the one confirmed, and that is the one on the road now.
        starts->setStartingPoint(start);
        Object* at = starts->startinPoint[start];
        gpm->playerCar->setPosition(at->position());
        gpm->playerCar->setRotation(at->rotation());
    }
    if (!gpm->currentMission) gpm->currentMission = currentCreativeMission;
    auto* route = m->obj().get<LevelRoute>();
    if (!route) route = m->obj().add<LevelRoute>();
    if (start < static_cast<int>(m->routes.size())) route->points = m->routes[start];
    if (auto* ui = CustomLevelUi::instance()) ui->takeFromVehicle(gpm->playerCar);
    // The driving interface stays away until the black screen lifts.
    VehicleControl::showDashboard(gpm->playerCar, false);
}

void SelfCreativeMode::startMission() {
    rt().scheduler.invoke(this, "hide", kHideDelay, [this] { hide(); });
    if (selfCreativeUI) selfCreativeUI->setActive(false);
    auto* gpm = GamePlayManager::instance();
    Object* car = gpm ? gpm->playerCar : nullptr;
    // The level's own view from here on is the vehicle's chase camera.
    VehicleControl::showOwnCamera(car, true);
    if (auto* cam = CamLerpSelfMode::instance()) cam->HideCamera();
    if (blackScreen)
        if (auto* g = blackScreen->get<CanvasGroup>()) {
            TweenSpec spec;
            spec.duration = kFromBlack;
            rt().tweens.cancel(this, "blackScreen");
            rt().tweens.alphaTo(this, "blackScreen", g, 0.0f, spec);
        }
    VehicleControl::showDashboard(car, true);
}

void SelfCreativeMode::hide() {
    if (auto* c = CustomizeLevel::instance()) c->ask();
    if (blackScreen) blackScreen->setActive(false);
}

// ---------------------------------------------------------------- finish

void SelfCreativeMode::startParkedCutscene() {
    if (parked) return;  // the bay reports every step the vehicle stands in it
    parked = true;
    Object* car = ParkedCutscene::playerCar();
    VehicleControl::setEngine(car, false);
    VehicleControl::releaseAll(car);
    VehicleControl::setControlEnabled(car, false);
    VehicleControl::setDrag(car, kParkedDrag);
    ParkedCutscene::begin();
    rt().scheduler.invoke(this, "carParked", kParkedWait, [this] { carParked(); });
}

void SelfCreativeMode::carParked() {
    // The mode screen's self-creative bar counts the self-made levels driven to the end.
    Prefs& p = rt().prefs();
    p.setFloat(K::SelfCreativeMission, p.getFloat(K::SelfCreativeMission) + 1.0f);
    if (auto* gpm = GamePlayManager::instance()) gpm->levelComplete();
}
