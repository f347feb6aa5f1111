#include "game/play/ParkingAids.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Audio.hpp"
#include "engine/Describe.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "engine/VehicleCamera.hpp"
#include "game/play/ClassicParkingSpot.hpp"
#include "game/play/DrivingAcademyParkingSpot.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/NeonFinish.hpp"
#include "game/shell/SettingManager.hpp"

namespace {
// A parking target on an object: its bay and the trigger the bay is measured against, when the
// target is live (shown, its trigger on).
struct Target {
    ParkingBay* bay = nullptr;
    BoxCollider* trigger = nullptr;
};

Target targetOn(Object& o) {
    Target t;
    if (auto* c = o.get<ClassicParkingSpot>(); c && c->enabled()) {
        t.bay = &c->bay;
        t.trigger = c->trigger();
    } else if (auto* n = o.get<NeonFinish>(); n && n->enabled()) {
        t.bay = &n->bay;
        t.trigger = o.get<BoxCollider>();
    } else if (auto* a = o.get<DrivingAcademyParkingSpot>(); a && a->enabled()) {
        t.bay = &a->bay;
        t.trigger = o.get<BoxCollider>();
    }
    if (t.trigger && (!t.trigger->enabled() || !t.trigger->object()->activeInHierarchy()))
        t.trigger = nullptr;
    return t;
}

// Every target of each kind below an active object, each kind in the tree's order: one walk
// for the three kinds.
void collectTargets(Object& o, std::vector<ClassicParkingSpot*>& spots,
                    std::vector<NeonFinish*>& neons,
                    std::vector<DrivingAcademyParkingSpot*>& academies) {
    for (auto& c : o.components()) {
        Component* k = c.get();
        if (auto* s = componentAs<ClassicParkingSpot>(k)) spots.push_back(s);
        if (auto* n = componentAs<NeonFinish>(k)) neons.push_back(n);
        if (auto* a = componentAs<DrivingAcademyParkingSpot>(k)) academies.push_back(a);
    }
    for (Object* ch : o.children())
        if (ch->activeSelf()) collectTargets(*ch, spots, neons, academies);
}
}  // namespace

ParkingAids* ParkingAids::instance() {
    return firstInstance<ParkingAids>();
}

void ParkingAids::awake() {
    claimFirstInstance(this);
}

void ParkingAids::onDestroy() {
    releaseFirstInstance(this);
}

void ParkingAids::describe(Describe& d) {
    d.field("nearDistance", nearDistance);
    d.field("sensorRange", sensorRange);
    d.field("spotNear", spotNear);
    d.field("bayTouched", bayTouched);
    d.field("percentInside", percentInside);
    d.field("angleOff", angleOff);
    d.field("wouldCount", wouldCount);
    d.field("sensorsOn", sensorsOn);
    d.field("sensorsAwake", sensorsAwake);
    d.field("frontDistance", frontDistance);
    d.field("rearDistance", rearDistance);
    d.field("beepInterval", beepInterval);
    d.field("beeps", beeps);
    d.field("cameraView", cameraView);
}

void ParkingAids::update() {
    Prefs& prefs = rt().prefs();
    sensorsOn = parkingSensorsOn(prefs);
    cameraView = static_cast<int>(::cameraView(prefs));
    Vehicle* car = Vehicle::active();
    if (!car || !car->obj().activeInHierarchy()) {
        spotNear = bayTouched = wouldCount = sensorsAwake = false;
        frontDistance = rearDistance = -1;
        beepInterval = 0;
        return;
    }
    applyCamera(*car);
    if (--framesToRefresh_ <= 0) findBays();
    readNearBay(*car);
    readSensors(*car);
}

void ParkingAids::findBays() {
    // Targets come and go with the level's mission and the spot sequence; a walk of the tree
    // twice a second is plenty for an overlay, and far cheaper than one every frame.
    framesToRefresh_ = 30;
    bayObjects_.clear();
    std::vector<ClassicParkingSpot*> spots;
    std::vector<NeonFinish*> neons;
    std::vector<DrivingAcademyParkingSpot*> academies;
    // The running mission holds the level's targets; the whole scene only where there is none.
    auto* gpm = GamePlayManager::instance();
    Object* mission = gpm ? gpm->currentMission : nullptr;
    if (mission && mission->activeInHierarchy()) collectTargets(*mission, spots, neons, academies);
    if (spots.empty() && neons.empty() && academies.empty())
        for (Object* root : rt().roots()) {
            if (root->pendingDestroy() || !root->activeInHierarchy()) continue;
            collectTargets(*root, spots, neons, academies);
        }
    for (auto* s : spots) bayObjects_.push_back(s->obj().id());
    for (auto* n : neons) bayObjects_.push_back(n->obj().id());
    for (auto* a : academies) bayObjects_.push_back(a->obj().id());
}

void ParkingAids::readNearBay(const Vehicle& car) {
    const Vec3 p = car.obj().position();
    float best = nearDistance;
    Target nearest;
    GroundRect nearestRect;
    for (uint64_t id : bayObjects_) {
        Object* o = rt().byId(id);
        if (!o || !o->activeInHierarchy()) continue;
        Target t = targetOn(*o);
        GroundRect r;
        if (!t.bay || !t.trigger || !groundRectOf(*t.trigger, r)) continue;
        float d = (r.centre - Vec2{p.x, p.z}).length();
        if (d <= best) {
            best = d;
            nearest = t;
            nearestRect = r;
        }
    }
    spotNear = nearest.bay != nullptr;
    if (!spotNear) {
        bayTouched = wouldCount = false;
        percentInside = 0;
        return;
    }
    const BayFit& fit = nearest.bay->fit;
    bayRect = nearestRect;
    // The bay measures only while the car touches its lines and clears its share when the car
    // leaves, so a share above nothing says the numbers are live.
    bayTouched = fit.fractionInside > 0;
    percentInside = static_cast<int>(std::lround(fit.fractionInside * 100.0f));
    angleOff = bayTouched ? fit.angleOffAxis : 0.0f;
    wouldCount = bayTouched && fit.parked;
}

float ParkingAids::sensorGap(const Vehicle& car, int dir) const {
    const Object& o = car.obj();
    const Vec3 fwd = o.forward() * static_cast<float>(dir);
    const Vec3 right = o.rotation().rotate({1, 0, 0});
    const Vec3 bumper = o.position() + fwd * (car.length * 0.5f);
    const Rigidbody* own = car.body();
    float nearest = -1;
    // Five rays across the bumper, the outer ones splayed like the corner sensors of a car.
    const float across[] = {-0.45f, -0.2f, 0.0f, 0.2f, 0.45f};
    const float splay[] = {-0.35f, 0.0f, 0.0f, 0.0f, 0.35f};
    Vec3 from[5], dirv[5];
    // Most of a drive has nothing solid within the fan: one look at the broad phase over the box
    // the rays sweep answers that before any ray is cast.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (int i = 0; i < 5; ++i) {
        from[i] = bumper + right * (across[i] * car.width);
        dirv[i] = fwd + right * splay[i];
        Vec2 a{from[i].x, from[i].z}, d{dirv[i].x, dirv[i].z};
        float len = d.length();
        Vec2 b = len > 1e-6f ? a + d * (sensorRange / len) : a;
        lo = {std::min({lo.x, a.x, b.x}), std::min({lo.y, a.y, b.y})};
        hi = {std::max({hi.x, a.x, b.x}), std::max({hi.y, a.y, b.y})};
    }
    const float margin = 0.05f;  // wider than any rounding of the ray's own end point
    if (!solidGroundNear(lo - Vec2{margin, margin}, hi + Vec2{margin, margin}, own)) return -1;
    for (int i = 0; i < 5; ++i) {
        RayHit hit;
        if (!raycastGround(from[i], dirv[i], sensorRange, hit, own)) continue;
        if (nearest < 0 || hit.distance < nearest) nearest = hit.distance;
    }
    return nearest;
}

float ParkingAids::intervalFor(float gap) const {
    if (gap < 0 || gap > sensorRange) return 0;
    if (gap <= solidBelow) return fastestBeep;
    float t = (gap - solidBelow) / std::max(sensorRange - solidBelow, 0.01f);
    return fastestBeep + (slowestBeep - fastestBeep) * t;
}

void ParkingAids::readSensors(const Vehicle& car) {
    sensorsAwake = sensorsOn && std::fabs(car.speedKmh) <= sensorMaxKmh;
    if (!sensorsAwake) {
        frontDistance = rearDistance = -1;
        beepInterval = 0;
        sinceBeep_ = 0;
        return;
    }
    frontDistance = sensorGap(car, 1);
    rearDistance = sensorGap(car, -1);
    float gap = frontDistance;
    if (rearDistance >= 0 && (gap < 0 || rearDistance < gap)) gap = rearDistance;
    beepInterval = intervalFor(gap);
    if (beepInterval <= 0) {
        sinceBeep_ = 0;
        return;
    }
    // Game time: the beeps stop with the game under a pause and slow with a finishing spot.
    sinceBeep_ += rt().clock.deltaTime;
    if (sinceBeep_ >= beepInterval || beeps == 0) {
        sinceBeep_ = 0;
        ++beeps;
        if (beepSource) beepSource->play();
    }
}

void ParkingAids::applyCamera(Vehicle& car) {
    VehicleCamera* cam = car.camera();
    if (!cam) return;
    // The chosen view is given once per camera and per choice, so a cutscene's own view (the
    // parked third-person shot) is left alone until the player chooses again.
    uint64_t id = cam->obj().id();
    if (id == cameraApplied_ && viewApplied_ == cameraView) return;
    cameraApplied_ = id;
    viewApplied_ = cameraView;
    cam->setMode(cameraView == 1 ? VehicleCamera::Top : VehicleCamera::Chase);
}
