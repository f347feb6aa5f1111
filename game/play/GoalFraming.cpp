#include "game/play/GoalFraming.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "game/play/ClassicParkingSpot.hpp"
#include "game/play/DrivingAcademyParkingSpot.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/NeonFinish.hpp"

namespace {
// The first shown object of each kind of target in the tree's order, in one walk; a classic spot
// ends the walk, as it is taken before any other kind.
struct FirstShown {
    Object* classic = nullptr;
    Object* neon = nullptr;
    Object* academy = nullptr;
};
bool findShown(Object& o, FirstShown& f) {
    const bool classic = o.get<ClassicParkingSpot>() != nullptr;
    const bool neon = !f.neon && o.get<NeonFinish>();
    const bool academy = !f.academy && o.get<DrivingAcademyParkingSpot>();
    if ((classic || neon || academy) && o.get<BoxCollider>()) {
        if (classic) {
            f.classic = &o;
            return true;
        }
        if (neon) f.neon = &o;
        if (academy) f.academy = &o;
    }
    for (Object* ch : o.children())
        if (ch->activeSelf() && findShown(*ch, f)) return true;
    return false;
}
}  // namespace

Object* GoalFraming::findGoal() const {
    auto* gpm = GamePlayManager::instance();
    Object* mission = gpm ? gpm->currentMission : nullptr;
    if (!mission || !mission->activeInHierarchy()) return nullptr;
    FirstShown f;
    if (findShown(*mission, f)) return f.classic;
    return f.neon ? f.neon : f.academy;
}

// A walk of the mission's tree every frame cost more than the whole simulation: the goal is kept
// by id and looked for again when it goes away, and a few times a second in case the next spot
// of a sequence showed up beside it.
Object* GoalFraming::currentGoal() {
    Object* kept = goalId_ ? rt().byId(goalId_) : nullptr;
    const bool lost = goalId_ && (!kept || !kept->activeInHierarchy());
    if (lost) kept = nullptr;
    // A level with no goal shown yet is looked at again on the same beat, not every frame.
    if (lost || --framesToRefresh_ <= 0) {
        framesToRefresh_ = 30;
        kept = findGoal();
        goalId_ = kept ? kept->id() : 0;
    }
    return kept;
}

// Runs before the camera's own late update: the camera is made with the vehicle, after the level.
void GoalFraming::lateUpdate() {
    VehicleCamera* cam = VehicleCamera::active();
    if (!cam) return;
    goal = currentGoal();
    cam->frameGoal = goal != nullptr;
    if (!goal) return;
    cam->goalCentre = goal->position();
    cam->goalYaw = goal->rotation().yawDegrees();
    Vec3 scale = goal->localScale;
    Vec2 size = goal->get<BoxCollider>()->size;
    cam->goalSize = {size.x * scale.x, size.y * scale.z};
    cam->clearLeft = clearLeft, cam->clearTop = clearTop;
    cam->clearRight = clearRight, cam->clearBottom = clearBottom;
}

void GoalFraming::describe(Describe& d) {
    d.field("goal", goal);
    d.field("clearLeft", clearLeft);
    d.field("clearTop", clearTop);
    d.field("clearRight", clearRight);
    d.field("clearBottom", clearBottom);
}
