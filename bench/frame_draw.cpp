// CPU time of one drawn frame of a level: the game's frame (fixed steps, updates, tweens) and the
// drawing of the world and the interface, on SDL's software renderer into a 1280 x 720 picture.
// Each level scene is measured with the player holding the accelerator, every mode and level of
// it in turn (the busiest shows as the slowest).
//
//   bench_frame_draw [--benchmark_filter=Beginner]
#include <benchmark/benchmark.h>

#include "bench/FrameShare.hpp"

#include <memory>
#include <string>

#include "app/GameHost.hpp"
#include "app/RendererOffscreen.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"
#include "engine/WorldLight.hpp"
#include "game/shell/PrefKeys.hpp"
#include "scenes/UiBuild.hpp"

namespace {

struct Level {
    const char* scene;
    int mode;
    int index;
    bool asDay = false;  // drawn in daylight whatever its time of day, to compare against
};

// A booted level with the accelerator held, warmed up past its intro.
struct Session {
    std::unique_ptr<GameHost> host;
    Runtime* rt = nullptr;
    bool ok = false;
    std::string error;

    explicit Session(const Level& l) {
        HostOptions o;
        o.headless = true;
        o.fakeDevice = true;
        host = std::make_unique<GameHost>(o);
        host->freshProfile();
        host->prefs()->setInt(PrefKeys::Mode, l.mode);
        host->prefs()->setFloat(l.mode == 0   ? PrefKeys::selectedLevel0
                                : l.mode == 1 ? PrefKeys::selectedLevel
                                              : PrefKeys::selectedLevel2,
                                static_cast<float>(l.index));
        if (!host->boot(l.scene)) {
            error = host->lastError();
            return;
        }
        rt = host->runtime();
        for (int i = 0; i < 120; ++i) host->frame(1.0f / 60.0f);
        if (l.asDay)
            if (WorldLight* w = NewestInstance<WorldLight>::instance) w->timeOfDay = TimeOfDay::Day;
        rt->input.setKey(Key::Up, true);
        ok = rt->activeScene() == l.scene;
        if (!ok) error = std::string("the game left ") + l.scene + " for " + rt->activeScene();
    }
};

void frameAndDraw(benchmark::State& state, Level l, bool draw, bool update) {
    Session s(l);
    if (!s.ok) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    RendererOffscreen canvas(1280, 720);
    if (!canvas.ok()) {
        state.SkipWithError(canvas.error().c_str());
        return;
    }
    int shapes = 0, ui = 0;
    FrameShare share;
    for (auto _ : state) {
        share.begin();
        if (update) s.host->frame(1.0f / 60.0f);
        if (draw) {
            canvas.renderer().draw(*s.rt);
            shapes = canvas.renderer().lastFrame().shapes;
            ui = canvas.renderer().lastFrame().uiObjects;
        }
        share.end();
        // A level that ends mid-run is restarted from its own data rather than measured elsewhere.
        if (s.rt->activeScene() != l.scene) {
            state.PauseTiming();
            s.host.reset();  // one runtime at a time
            s = Session(l);
            state.ResumeTiming();
            if (!s.ok) {
                state.SkipWithError(s.error.c_str());
                return;
            }
        }
    }
    state.counters["shapes"] = shapes;
    state.counters["ui"] = ui;
    share.report(state);
}

// A hand-built level busier than any the game has: 40 x 40 m of road grid with lane marks, 60
// bays with numbers, 40 signs with text, 80 props and a full driving interface. It needs no
// content, so the renderer's own cost can be followed from build to build.
void buildBusyLevel(Runtime& rt, float viewYaw) {
    auto shape = [&](Vec3 at, Shape::Kind k, Vec2 size, Color c, int order, float yaw = 0) {
        return worldShape(rt, "s", nullptr, at, yaw, k, size, c, order)->get<Shape>();
    };
    Object* cam = rt.create("cam");
    cam->localRotation = Quat::yaw(viewYaw);
    auto* c = cam->add<Camera>();
    c->height = 40;
    c->followYaw = true;
    shape({0, 0, 0}, Shape::Kind::Box, {400, 400}, {0.22f, 0.45f, 0.2f, 1}, 0);
    for (int i = -2; i <= 2; ++i) {
        shape({i * 20.0f, 0, 0}, Shape::Kind::Box, {8, 200}, {0.3f, 0.3f, 0.32f, 1}, 0);
        shape({0, 0, i * 20.0f}, Shape::Kind::Box, {200, 8}, {0.3f, 0.3f, 0.32f, 1}, 0);
        for (int d = -10; d <= 10; ++d) {
            shape({i * 20.0f, 0, d * 6.0f}, Shape::Kind::Line, {0.15f, 3}, Color::white(), 1);
            shape({d * 6.0f, 0, i * 20.0f}, Shape::Kind::Line, {0.15f, 3}, Color::white(), 1, 90);
        }
    }
    for (int b = 0; b < 60; ++b) {
        auto* bay = shape({-30.0f + (b % 20) * 3.0f, 0, -8.0f + (b / 20) * 8.0f},
                          Shape::Kind::Outline, {2.6f, 5}, Color::white(), 1);
        bay->label = std::to_string(b + 1);
    }
    const Shape::Kind signs[] = {Shape::Kind::Octagon, Shape::Kind::Triangle, Shape::Kind::Circle};
    for (int n = 0; n < 40; ++n) {
        auto* sg = shape({-25.0f + (n % 10) * 5.0f, 0, 12.0f + (n / 10) * 4.0f}, signs[n % 3],
                         {1.5f, 1.5f}, {0.8f, 0.1f, 0.1f, 1}, 4);
        sg->label = n % 3 == 0 ? "STOP" : (n % 3 == 1 ? "" : "30");
    }
    for (int p = 0; p < 80; ++p)
        shape({-35.0f + (p % 20) * 3.5f, 0, -20.0f - (p / 20) * 3.0f}, Shape::Kind::Circle,
              {0.6f, 0.6f}, {1, 0.5f, 0.1f, 1}, 2);
    shape({0, 0, 0}, Shape::Kind::Box, {1.8f, 4.2f}, {0.85f, 0.2f, 0.18f, 1}, 3, 30);
    const char* sprites[] = {"btnLeft",          "btnRight",     "btnBrake",
                             "btnGas",           "btnHandBrake", "indicatorLeftOff",
                             "indicatorRightOn", "dashboard",    "steeringWheel"};
    for (int k = 0; k < 9; ++k) {
        Object* o = rt.createUi(sprites[k]);
        o->rect.anchor = {0, 1};
        o->rect.anchoredPosition = {80.0f + k * 130.0f, -90};
        o->rect.size = {110, 110};
        o->add<Image>()->sprite = sprites[k];
        o->add<Button>();
    }
    Object* t = rt.createUi("levelText");
    t->rect.anchor = {0.5f, 0};
    t->rect.anchoredPosition = {0, 40};
    t->rect.size = {400, 60};
    t->add<Text>()->text = "LEVEL 25";
    Object* bar = rt.createUi("parkingBar");
    bar->rect.size = {300, 24};
    auto* im = bar->add<Image>();
    im->fillMethod = Image::FillMethod::Horizontal;
    im->fillAmount = 0.6f;
}

// The chase camera turns the view with the car: turned, every road is a slanted polygon.
void drawBusyLevel(benchmark::State& state) {
    Runtime rt;
    buildBusyLevel(rt, static_cast<float>(state.range(0)));
    RendererOffscreen canvas(1280, 720);
    if (!canvas.ok()) {
        state.SkipWithError(canvas.error().c_str());
        return;
    }
    FrameShare share;
    for (auto _ : state) {
        share.begin();
        rt.frame(1.0f / 60.0f);
        canvas.renderer().draw(rt);
        share.end();
    }
    state.counters["shapes"] = canvas.renderer().lastFrame().shapes;
    state.counters["ui"] = canvas.renderer().lastFrame().uiObjects;
    share.report(state);
}
BENCHMARK(drawBusyLevel)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

const Level kLevels[] = {
    {"Beginner", 0, 0},
    {"Beginner", 0, 12},
    {"Beginner", 0, 24},
    {"Pro Parking", 1, 0},
    {"Open area Forest", 1, 6},
    {"Industrial Environment", 1, 3},
    // A night level, and the same level by day: what the dark costs.
    {"Pro Parking", 2, 2},
    {"Pro Parking", 2, 2, true},
};

void registerAll() {
    for (const Level& l : kLevels) {
        std::string name = std::string(l.scene) + "/mode" + std::to_string(l.mode) + "/level" +
                           std::to_string(l.index + 1) + (l.asDay ? "/asDay" : "");
        benchmark::RegisterBenchmark(("FrameAndDraw/" + name).c_str(), frameAndDraw, l, true, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DrawOnly/" + name).c_str(), frameAndDraw, l, true, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("UpdateOnly/" + name).c_str(), frameAndDraw, l, false, true)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
