/*
 * Watches a box junction: a slow enough stay breaks the rule, and a body's last collider leaving
 * without a break counts as followed.
 */
#include "game/rules/DonotBlock.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "game/rules/RuleLog.hpp"

uint64_t DonotBlock::bodyKey(const Collider& c) {
    // Colliders on one rigidbody share its object's id, so they are counted as one body.
    if (Rigidbody* rb = c.attachedRigidbody()) return rb->object()->id();
    return c.object()->id();
}

void DonotBlock::onEnable() {
    isCarParked = false;
    makeTrigger();
}

void DonotBlock::onTriggerEnter(Collider& other) {
    ++inside_[bodyKey(other)];
}

void DonotBlock::onTriggerStay(Collider& other) {
    if (isTriggerd || isCarParked) return;
    float v = speedOf(other);
    // Exactly 2 km/h already counts as stopped.
    if (v > kStoppedKmh) return;
    isCarParked = isTriggerd = true;
    broken(TrafficSigns::DonotBlockBox,
           "stopped (" + kmhText(v) + " km/h) inside the box junction; keep moving faster than " +
               kmhText(kStoppedKmh) + " km/h until you are out of it");
}

void DonotBlock::onTriggerExit(Collider& other) {
    auto it = inside_.find(bodyKey(other));
    // With three colliders inside, the exits leave 2, 1 and 0, and only the third is last. An exit
    // with no recorded entry also counts as last.
    bool lastOut = it == inside_.end() || --it->second <= 0;
    if (it != inside_.end() && it->second <= 0) inside_.erase(it);
    // After a stop has been reported, leaving must not also earn a followed verdict.
    if (!lastOut || isTriggerd || isCarParked) return;
    countFollowed();
    followed(TrafficSigns::DonotBlockBox,
             "crossed the box junction without stopping, at " + kmhText(speedOf(other)) +
                 " km/h; stopping inside means " + kmhText(kStoppedKmh) + " km/h or below");
}

void DonotBlock::describe(Describe& d) {
    describeChecker(d);
    d.field("isCarParked", isCarParked);
}
