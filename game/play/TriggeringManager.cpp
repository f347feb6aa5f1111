/*
 * Turns the player vehicle's contacts into lost health, fallen obstacles or a failed level.
 * Enabling it reads the mode and level and decides whether hits count. After that, collisions with
 * traffic and props go through a short pause and cost health, while trigger contacts with
 * obstacles act at once. A wreck and a hard obstacle end alike: the vehicle is disabled, the crash
 * camera starts, the sounds go off and the level fails after a delay.
 */
#include "game/play/TriggeringManager.hpp"

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/HitAi.hpp"
#include "game/play/HitReceive.hpp"
#include "game/play/ParkedCutscene.hpp"
#include "game/play/VehicleControl.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "game/shell/PrefKeys.hpp"

namespace {
// The marker may sit on the collider's own object or on the object of its body.
template <class T>
T* onObjectOrBody(Object* o, Rigidbody* body) {
    // The collider's own object wins; the body is asked only when that object has no such marker.
    if (o)
        if (T* t = o->get<T>()) return t;
    if (body && body->object()) return body->object()->get<T>();
    return nullptr;
}

void soundsOff() {
    auto* gpm = GamePlayManager::instance();
    if (gpm && gpm->allAudioSource) gpm->allAudioSource->setActive(false);
}
}  // namespace

TriggeringManager* TriggeringManager::instance() {
    return firstInstance<TriggeringManager>();
}
void TriggeringManager::awake() {
    claimFirstInstance(this);
}
void TriggeringManager::onDestroy() {
    releaseFirstInstance(this);
}

void TriggeringManager::describe(Describe& d) {
    d.field("carHealth", carHealth);
    d.field("isCarCollisionHappened", isCarCollisionHappened);
    d.field("camLerpPostion", camLerpPostion);
    d.field("allowHit", allowHit);
    d.field("currentMissionID", currentMissionID);
    d.field("modeValue", modeValue);
    d.field("isDelayHit", isDelayHit);
    d.op("WaitLevelFail", [this] { WaitLevelFail(); });
    d.op("pauseLevelFail", [this] { pauseLevelFail(); });
    d.op("DelayTimeFalse", [this] { DelayTimeFalse(); });
}

// Every enabling starts afresh with full health, so the level and the mode must be in the prefs by
// then.
void TriggeringManager::onEnable() {
    Prefs& p = rt().prefs();
    modeValue = p.getInt(PrefKeys::Mode);
    carHealth = kFullHealth;
    isCarCollisionHappened = false;
    // Modes outside 0 to 2 have no level read here, and currentMissionID keeps the value it had.
    if (const auto* keys = PrefKeys::modeKeys(modeValue); keys && modeValue >= 0 && modeValue <= 2)
        currentMissionID = static_cast<int>(p.getFloat(keys->levelIndex));
    // The first levels teach: hits are voiced but never cost health.
    allowHit = currentMissionID >= kFirstCountedLevel || currentMissionID < 0;
    // Both health displays follow allowHit: level 2 hides them, level 3 shows them.
    auto* gpm = GamePlayManager::instance();
    if (auto* notes = DrivingAcademyNotification::instance(); notes && notes->hitUi)
        notes->hitUi->setActive(allowHit);
    if (gpm && gpm->carHealthUi) gpm->carHealthUi->setActive(allowHit);
}

void TriggeringManager::onCollisionEnter(const Collision& c) {
    if (!c.object || c.contactCount < 1) return;
    const std::string& tag = c.object->tag;
    if (tag != "TrafficCar" && tag != "Prop") return;
    // Contacts during the pause are not voiced or counted, but they still reach the invoke at the
    // end.
    if (!isDelayHit) {
        isDelayHit = true;
        if (auto* voice = onObjectOrBody<HitAi>(c.object, c.body)) voice->Hit();
        // isTriggered stays set, so one marked object costs health once, however often it is
        // struck later.
        if (auto* mark = onObjectOrBody<HitReceive>(c.object, c.body); mark && !mark->isTriggered) {
            mark->isTriggered = true;
            isCarCollisionHappened = true;
            auto* gpm = GamePlayManager::instance();
            if (gpm) gpm->carHit();  // reads the health before this hit
            if (allowHit) carHealth -= 1;
            if (auto* notes = DrivingAcademyNotification::instance())
                notes->showAlertHitNotification("Watch Out, Don't Hit Car");
            if (mark->particle) mark->particle->setActive(true);
            rt().device().vibrate();
        }
        // Health falls in whole steps from 5, so the exact comparison holds and the fifth counted
        // hit wrecks the car. Where allowHit is false it stays at 5 and this is not reached.
        if (carHealth == 0) wreck();
    }
    rt().scheduler.invoke(this, "DelayTimeFalse", kHitPause, [this] { DelayTimeFalse(); });
}

void TriggeringManager::wreck() {
    VehicleControl::setDrag(object(), 6.0f);
    VehicleControl::setEngine(object(), false);
    VehicleControl::setControlEnabled(object(), false);
    ParkedCutscene::crashCamera();
    soundsOff();
    rt().scheduler.invoke(this, "WaitLevelFail", kFailDelay, [this] { WaitLevelFail(); });
}

void TriggeringManager::onTriggerEnter(Collider& other) {
    // The vehicle carries more than one collider: the first to arrive switches the trigger off.
    if (!other.enabled()) return;
    const std::string& tag = other.object()->tag;
    if (tag == "Hurdle") {
        other.setEnabled(false);
        if (Object* parent = other.object()->parent())
            if (auto* anim = parent->get<Animator>()) {
                // The animator is switched on before play, so a soft obstacle can stand still
                // until it is touched.
                anim->setEnabled(true);
                anim->play("Fall");
            }
    } else if (tag == "HardHurdles") {
        // A hard obstacle fails the level whatever the health or allowHit say. Its parent's
        // animator is stopped, where a soft obstacle's is started.
        other.setEnabled(false);
        if (Object* parent = other.object()->parent())
            if (auto* anim = parent->get<Animator>()) anim->setEnabled(false);
        VehicleControl::setEngine(object(), false);
        VehicleControl::setControlEnabled(object(), false);
        ParkedCutscene::crashCamera();
        soundsOff();
        // The same name and delay as in wreck, which leaves the crash camera its time before the
        // level fails.
        rt().scheduler.invoke(this, "WaitLevelFail", kFailDelay, [this] { WaitLevelFail(); });
    }
}

void TriggeringManager::WaitLevelFail() {
    if (auto* gpm = GamePlayManager::instance()) gpm->levelFail();
}

void TriggeringManager::pauseLevelFail() {
    // Pressed in the pause menu, where the clock stands still: let it run again, or the failure's
    // delayed scene change would never come.
    rt().clock.timeScale = 1;
    if (auto* gpm = GamePlayManager::instance()) gpm->levelFail();
}

void TriggeringManager::DelayTimeFalse() {
    // Drops any call still pending under this name, which could otherwise end a later pause too
    // early.
    rt().scheduler.cancel(this, "DelayTimeFalse");
    isDelayHit = false;
}
