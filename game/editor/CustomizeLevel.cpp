/*
 * Runs the opening of a level. start() calls checkHidingUi, which hides buttons and either hands
 * over to the camera flight or calls ask; after a short delay askMore brings the hidden dash back
 * and shows the chosen prompt. A press on the ignition goes through the static ignitionPress,
 * which finds the level by instance() and schedules askingSeat. The steps look up the vehicle and
 * CustomLevelUi anew instead of keeping pointers, and either may be null.
 */
#include "game/editor/CustomizeLevel.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/CustomLevelUi.hpp"
#include "game/play/ParkingCutsceneManager.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/PrefKeys.hpp"

namespace {
void show(Object* o, bool on) {
    if (o) o->setActive(on);
}

void setPicture(Object* button, const std::string& sprite) {
    if (auto* im = button ? button->get<Image>() : nullptr) im->sprite = sprite;
}
}  // namespace

CustomizeLevel* CustomizeLevel::instance() {
    return firstInstance<CustomizeLevel>();
}
void CustomizeLevel::awake() {
    claimFirstInstance(this);
}
void CustomizeLevel::onDestroy() {
    releaseFirstInstance(this);
}

void CustomizeLevel::describe(Describe& d) {
    d.field("frontCam", frontCam);
    d.field("rearCam", rearCam);
    d.field("rightIndicator", rightIndicator);
    d.field("leftIndicator", leftIndicator);
    d.field("hasParkingCutscene", hasParkingCutscene);
    d.field("engineThenSeatBelt", engineThenSeatBelt);
    d.field("onlySeatBeltAtStart", onlySeatBeltAtStart);
    d.field("onlyEngineAtStart", onlyEngineAtStart);
    d.op("checkHidingUi", [this] { checkHidingUi(); });
    d.op("ask", [this] { ask(); });
    d.op("Continue", [this] { Continue(); });
    d.op("askForSeatBelt", [this] { askForSeatBelt(); });
    d.op("askingSeat", [this] { askingSeat(); });
}

void CustomizeLevel::start() {
    // Only the instance speaks for the level; a second one in the scene stays quiet.
    if (instance() == this) checkHidingUi();
}

void CustomizeLevel::checkHidingUi() {
    CustomLevelUi* ui = CustomLevelUi::instance();
    Vehicle* car = Vehicle::active();
    // Must come before the hiding below: show skips null, so indicators and dash not yet taken
    // from the vehicle would stay visible.
    if (ui) ui->takeFromVehicle(car ? car->object() : nullptr);
    // A level that prompts for the ignition means it: the accelerator alone no longer starts
    // the motor.
    if (car && (engineThenSeatBelt || onlyEngineAtStart)) car->autoStartOnThrottle = false;
    if (ui) {
        if (hasParkingCutscene) {
            show(ui->dashBopard, false);
            show(ui->controllerButtons, false);
        }
        if (frontCam) show(ui->frontCamButton, false);
        if (rearCam) show(ui->rearCamButton, false);
        if (rightIndicator) show(ui->rightIndicatorButton, false);
        if (leftIndicator) show(ui->leftIndicatorButton, false);
    }
    if (hasParkingCutscene) {
        if (auto* flight = ParkingCutsceneManager::instance()) {
            flight->startCamAnimation();  // its end or its skip asks for the prompt
            return;
        }
        // Without a flight nothing would ever bring the controls back.
    }
    ask();
}

// Repeats the choice between flight and prompt, without hiding any buttons again.
void CustomizeLevel::Continue() {
    if (hasParkingCutscene) {
        if (auto* flight = ParkingCutsceneManager::instance()) {
            flight->startCamAnimation();
            return;
        }
    }
    ask();
}

void CustomizeLevel::ask() {
    // The vehicle and interface are looked up when askMore runs, not captured now.
    rt().scheduler.invoke(this, "askMore", kAskDelay, [this] { askMore(); });
}

void CustomizeLevel::askMore() {
    CustomLevelUi* ui = CustomLevelUi::instance();
    Vehicle* car = Vehicle::active();
    if (ui) ui->takeFromVehicle(car ? car->object() : nullptr);
    // Undoes the hiding in checkHidingUi; without a cutscene these two were never switched off
    // there.
    if (hasParkingCutscene && ui) {
        show(ui->dashBopard, true);
        show(ui->controllerButtons, true);
    }
    if (engineThenSeatBelt && car) {
        setPicture(car->ignitionButton, car->ignitionOffSprite);
        show(car->ignitionButton, true);
        show(car->ignitionBackground, true);
    }
    // The motor is started for the player, as this case shows no ignition prompt, and the belt
    // prompt comes at once instead of after kSeatBeltDelay. The flags are tested one by one, so
    // with engineThenSeatBelt also set, askingSeat hides the ignition just shown.
    if (onlySeatBeltAtStart) {
        if (car) car->startEngine();
        askingSeat();
    }
    if (onlyEngineAtStart && car) {
        show(car->ignitionButton, true);
        show(car->ignitionBackground, true);
    }
}

void CustomizeLevel::askForSeatBelt() {
    rt().scheduler.invoke(this, "askingSeat", kSeatBeltDelay, [this] { askingSeat(); });
}

void CustomizeLevel::askingSeat() {
    Vehicle* car = Vehicle::active();
    if (!car) return;
    show(car->ignitionButton, false);
    show(car->ignitionBackground, false);
    show(car->seatBeltButton, true);
    show(car->seatBeltBackground, true);
}

void CustomizeLevel::ignitionPress(Vehicle& v) {
    // Read before startEngine, which may change engineOn; read afterwards, a first press could
    // look like a repeat.
    const bool wasRunning = v.engineOn;
    v.startEngine();
    CustomizeLevel* level = instance();
    // Without a level the motor still starts, but nothing is counted and no belt is asked for.
    if (!level) return;
    int mode = rt().prefs().getInt(PrefKeys::Mode);
    // Starting the motor properly is a kept rule in the graded modes, once: a second press of
    // a motor already running starts nothing and earns nothing.
    if (mode >= 0 && mode <= 2 && !wasRunning)
        if (auto* tally = DrivingAcademyNotification::instance()) ++tally->noOfRulesFollowed;
    setPicture(v.ignitionButton, v.ignitionOnSprite);
    if (auto* audio = AudioManager::instance()) audio->BtnClickSound();
    level->askForSeatBelt();
}
