// How a frame's cost grows with a level's size. One level of road blocks (kerbs and walls as
// static colliders, trigger volumes whose checkers run every frame, painted marks, a traffic car
// on a loop) is built 1x to 32x as large, with a car driving through it; a second run keeps
// the level 1x and adds the other 15x as inactive levels beside it, as a mode's scene holds its
// other levels. Frame cost must grow no faster than the live content, and not at all with the
// inactive content.
//
//   bench_level_growth
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "scenes/UiBuild.hpp"

namespace {

constexpr int kBlocksPerLevel = 40;

double cpuUs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// A rule checker of the kind the levels carry: looks at the car every frame, counts its visits.
class Checker : public Component {
    PL_COMPONENT(Checker)
  public:
    Object* car = nullptr;
    int inside = 0;
    float nearest = 1e9f;
    void update() override {
        if (car) nearest = std::min(nearest, Vec3::distance(car->position(), obj().position()));
    }
    void onTriggerStay(Collider&) override { ++inside; }
};

// Drives its object round a circle by its transform, the way the waypoint mover moves traffic.
class Loop : public Component {
    PL_COMPONENT(Loop)
  public:
    Vec3 centre{};
    float radius = 6, angle = 0;
    void update() override {
        angle += 0.8f * rt().clock.deltaTime;
        obj().setPosition(centre + Vec3{std::cos(angle) * radius, 0, std::sin(angle) * radius});
        obj().setRotation(Quat::yaw(angle * 57.3f));
    }
};

int g_objects = 0;

Object* staticBox(Runtime& rt, Object* parent, Vec3 at, Vec2 size, bool trigger) {
    Object* o =
        worldShape(rt, "box", parent, at, 0, Shape::Kind::Box, size, {0.4f, 0.4f, 0.4f, 1}, 1);
    auto* c = o->add<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    ++g_objects;
    return o;
}

void buildBlock(Runtime& rt, Object* level, Vec3 at, Object* car) {
    Object* block = rt.create("block", level);
    block->localPosition = at;
    ++g_objects;
    for (int k = 0; k < 3; ++k) {  // kerbs on both sides
        staticBox(rt, block, {-6, 0, -8.0f + k * 8}, {0.3f, 7}, false);
        staticBox(rt, block, {6, 0, -8.0f + k * 8}, {0.3f, 7}, false);
    }
    for (int k = 0; k < 2; ++k) {  // a stop line and a speed limit zone
        Object* v = staticBox(rt, block, {0, 0, -6.0f + k * 12}, {10, 2}, true);
        v->add<Checker>()->car = car;
    }
    for (int k = 0; k < 4; ++k, ++g_objects)  // lane marks
        worldShape(rt, "mark", block, {0, 0, -9.0f + k * 6}, 0, Shape::Kind::Line, {0.15f, 3},
                   Color::white(), 2);
    Object* traffic = worldShape(rt, "traffic", block, {0, 0, 0}, 0, Shape::Kind::Box, {1.8f, 4},
                                 {0.2f, 0.4f, 0.9f, 1}, 3);
    ++g_objects;
    traffic->add<BoxCollider>()->size = {1.8f, 4};
    traffic->add<Rigidbody>()->isKinematic = true;
    // Round its own block: the loop places by world position, as the mover does, so the centre is
    // the block's place in the world (the level sits at the origin). A centre at the origin would
    // pile every level's traffic onto one spot, where the pairs grow with the square of the cars.
    traffic->add<Loop>()->centre = at;
}

Object* buildLevel(Runtime& rt, int blocks, Object* car, float x0) {
    Object* level = rt.create("level");
    ++g_objects;
    for (int b = 0; b < blocks; ++b)
        buildBlock(rt, level, {x0 + (b % 10) * 14.0f, 0, (b / 10) * 20.0f}, car);
    return level;
}

struct Result {
    int objects = 0, live = 0;
    double medianUs = 0;
    double teardownUs = 0;  // the whole scene unloaded at once
};

// liveLevels x the base level in play, idleLevels more beside it switched off.
Result measure(int liveLevels, int idleLevels) {
    Runtime rt;
    g_objects = 0;
    Object* car;
    {
        Runtime::BuildScope scope(rt);
        car = worldShape(rt, "car", nullptr, {0, 0, -5}, 0, Shape::Kind::Box, {1.8f, 4.2f},
                         {0.85f, 0.2f, 0.18f, 1}, 3);
        car->tag = "Car";
        car->add<BoxCollider>()->size = {1.8f, 4.2f};
        car->add<Rigidbody>()->mass = 1200;
        ++g_objects;
        for (int i = 0; i < liveLevels; ++i) buildLevel(rt, kBlocksPerLevel, car, i * 150.0f);
    }
    int live = g_objects;
    {
        Runtime::BuildScope scope(rt);
        for (int i = 0; i < idleLevels; ++i)
            buildLevel(rt, kBlocksPerLevel, car, (liveLevels + i) * 150.0f)->setActive(false);
    }
    Rigidbody* body = car->get<Rigidbody>();
    std::vector<double> samples;
    for (int f = 0; f < 1200; ++f) {
        // Round and round through the first blocks, at parking speed.
        float a = f * 0.01f;
        body->setVelocity({std::sin(a) * 6, 0, std::cos(a) * 6});
        double t0 = cpuUs();
        rt.frame(1.0f / 60.0f);
        if (f >= 200) samples.push_back(cpuUs() - t0);
    }
    std::sort(samples.begin(), samples.end());
    double t0 = cpuUs();
    rt.shutdown();
    double teardown = cpuUs() - t0;
    return {g_objects, live, samples[samples.size() / 2], teardown};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {  // one size alone, for a profiler: bench_level_growth 16
        Result r = measure(std::atoi(argv[1]), 0);
        std::printf("%d objects: %.1f µs\n", r.objects, r.medianUs);
        return 0;
    }
    std::printf(
        "| level | objects (live) | frame, median | per 1000 live objects | cost vs 1x | "
        "content vs 1x | teardown | teardown vs 1x |\n|---|---|---|---|---|---|---|---|\n");
    Result base;
    for (int scale : {1, 2, 4, 8, 16, 32}) {
        Result r = measure(scale, 0);
        if (scale == 1) base = r;
        std::printf("| %2dx live | %d (%d) | %.1f µs | %.2f µs | %.2f | %.0f | %.2f ms | %.1f |\n",
                    scale, r.objects, r.live, r.medianUs, r.medianUs * 1000 / r.live,
                    r.medianUs / base.medianUs, static_cast<double>(r.live) / base.live,
                    r.teardownUs / 1000, r.teardownUs / base.teardownUs);
    }
    for (int idle : {3, 15}) {
        Result r = measure(1, idle);
        std::printf(
            "| 1x live + %dx inactive | %d (%d) | %.1f µs | %.2f µs | %.2f | 1 | %.2f ms | %.1f "
            "|\n",
            idle, r.objects, r.live, r.medianUs, r.medianUs * 1000 / r.live,
            r.medianUs / base.medianUs, r.teardownUs / 1000, r.teardownUs / base.teardownUs);
    }
    return 0;
}
