/*
 * Runs a parking level's intro from the switch to the intro camera until the start prompt is
 * asked. The saved mode and level choose an animator flag, and the fades and the mission start
 * then follow, either scheduled here or called from outside. Both the normal end and the skip hand
 * back the vehicle camera and ask the prompt. They share isSkipPressed, which turns the remaining
 * steps into no-ops once the skip has been taken.
 */
#include "game/play/ParkingCutsceneManager.hpp"

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/CustomizeLevel.hpp"
#include "game/play/VehicleControl.hpp"
#include "game/shell/PrefKeys.hpp"

namespace K = PrefKeys;

ParkingCutsceneManager* ParkingCutsceneManager::instance() {
    return firstInstance<ParkingCutsceneManager>();
}
void ParkingCutsceneManager::awake() {
    claimFirstInstance(this);
}
void ParkingCutsceneManager::onDestroy() {
    releaseFirstInstance(this);
}

void ParkingCutsceneManager::describe(Describe& d) {
    d.field("fadeScreen", fadeScreen);
    d.field("anim", anim);
    d.field("vehicleCamera", vehicleCamera);
    d.field("animationCamera", animationCamera);
    d.field("skipButton", skipButton);
    d.field("NewValue", NewValue);
    d.field("isSkipPressed", isSkipPressed);
    d.field("modeValue", modeValue);
    d.field("lastFlag", lastFlag);
    d.field("promptsAsked", promptsAsked);
    d.op("startCamAnimation", [this] { startCamAnimation(); });
    d.op("FadeIn", [this] { FadeIn(); });
    d.op("fadeOut", [this] { fadeOut(); });
    d.op("startMission", [this] { startMission(); });
    d.op("SkipLevel", [this] { SkipLevel(); });
}

void ParkingCutsceneManager::start() {
    // startCamAnimation chooses the flag from this value, so start must have run before it.
    modeValue = rt().prefs().getInt(K::Mode);
    if (skipButton)
        if (auto* b = skipButton->get<Button>()) b->addListener([this] { SkipLevel(); });
}

void ParkingCutsceneManager::startCamAnimation() {
    Prefs& p = rt().prefs();
    std::string flag;
    if (modeValue == 0) {
        flag = "M" + std::to_string(static_cast<int>(p.getFloat(K::selectedLevel0)));
    } else if (modeValue == 1) {
        flag = "L" + std::to_string(static_cast<int>(p.getFloat(K::selectedLevel)));
    } else if (modeValue == 2) {
        // Mode 2 goes through a table: with NewValue {4, 7}, index 1 gives the flag "L7". An index
        // outside the table leaves the flag empty.
        int index = static_cast<int>(p.getFloat(K::selectedLevel2));
        if (index >= 0 && index < static_cast<int>(NewValue.size()))
            flag = "L" + std::to_string(NewValue[index]);
    }
    // With no flag the animator and lastFlag stay as they were, but the cameras below are still
    // switched.
    if (!flag.empty()) {
        lastFlag = flag;
        if (anim) anim->setBool(flag, true);
    }
    // Without a camera object of its own, the switch goes through VehicleControl;
    // backToVehicleCamera makes the same choice in reverse.
    if (vehicleCamera)
        vehicleCamera->setActive(false);
    else
        VehicleControl::showOwnCamera(nullptr, false);
    if (animationCamera) animationCamera->setActive(true);
    // All three moments are needed; with fewer, nothing is scheduled here.
    if (introMoments.size() >= 3) {
        rt().scheduler.invoke(this, "FadeIn", introMoments[0], [this] { FadeIn(); });
        rt().scheduler.invoke(this, "fadeOut", introMoments[1], [this] { fadeOut(); });
        rt().scheduler.invoke(this, "startMission", introMoments[2], [this] { startMission(); });
    }
}

void ParkingCutsceneManager::playFade(const char* id, float to) {
    if (!fadeScreen) return;
    auto* group = fadeScreen->get<CanvasGroup>();
    if (!group) return;
    TweenSpec spec;
    spec.duration = kFadeTime;
    // The id makes the tween's name, "fade0" or "fade1", which startMission uses to cancel them.
    rt().tweens.alphaTo(this, std::string("fade") + id, group, to, spec);
}

void ParkingCutsceneManager::FadeIn() {
    // A step scheduled before the skip can still arrive after it; this check keeps it from
    // bringing the fade screen back.
    if (isSkipPressed) return;
    if (skipButton) skipButton->setActive(true);
    if (fadeScreen) fadeScreen->setActive(true);
    playFade("0", 1.0f);
}

void ParkingCutsceneManager::fadeOut() {
    if (isSkipPressed) return;
    if (skipButton) skipButton->setActive(false);
    if (fadeScreen) fadeScreen->setActive(true);
    playFade("1", 0.0f);
}

void ParkingCutsceneManager::backToVehicleCamera() {
    if (animationCamera) animationCamera->setActive(false);
    if (vehicleCamera)
        vehicleCamera->setActive(true);
    else
        VehicleControl::showOwnCamera(nullptr, true);
}

void ParkingCutsceneManager::askStartPrompt() {
    ++promptsAsked;
    if (auto* prompt = CustomizeLevel::instance()) prompt->ask();
}

void ParkingCutsceneManager::startMission() {
    if (isSkipPressed) return;
    // The names must match those built in playFade, or a fade would go on changing the alpha after
    // the mission has started.
    rt().tweens.cancel(this, "fade0");
    rt().tweens.cancel(this, "fade1");
    if (skipButton) skipButton->setActive(false);
    if (fadeScreen) fadeScreen->setActive(false);
    backToVehicleCamera();
    askStartPrompt();
}

void ParkingCutsceneManager::SkipLevel() {
    if (isSkipPressed) return;  // a second press must not ask the prompt again
    // Set before anything else, so the scheduled FadeIn, fadeOut and startMission find it and
    // return.
    isSkipPressed = true;
    if (fadeScreen) {
        if (auto* group = fadeScreen->get<CanvasGroup>()) group->blocksRaycasts = false;
        fadeScreen->setActive(false);
    }
    backToVehicleCamera();
    askStartPrompt();
    if (skipButton) skipButton->setActive(false);
}
