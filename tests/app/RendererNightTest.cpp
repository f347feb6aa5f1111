#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Renderer.hpp"
#include "app/RendererOffscreen.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Vehicle.hpp"
#include "engine/Widgets.hpp"
#include "engine/WorldLight.hpp"
#include "scenes/VehicleTemplates.hpp"

namespace {

using Pixel = RendererOffscreen::Pixel;

int brightness(Pixel p) {
    return p.r + p.g + p.b;
}

// From straight above at 40 pixels per metre on a 1280 x 720 output (world x right, z up,
// the origin in the middle): grey ground, a street lamp on the left, a moving car on the right
// and one plate of the HUD in the top-left corner.
struct NightScene {
    Runtime rt;
    RendererOffscreen out{1280, 720};
    Object* light = nullptr;

    NightScene() {
        Object* cam = rt.create("cam");
        cam->localPosition = {0, 20, 0};
        cam->add<Camera>()->height = 18;
        shape("ground", {0, 0, 0}, {60, 40}, 0, "")->color = {0.4f, 0.4f, 0.42f, 1};
        shape("lamp", {-10, 0, -3}, {0.6f, 0.6f}, 2, "decor.lamp");
        shape("car", {8, 0, -4}, {1.8f, 4.4f}, 3, "car")->color = {0.2f, 0.4f, 0.8f, 1};
        Object* hud = rt.createUi("hud");
        hud->rect.anchor = {0, 0};
        hud->rect.pivot = {0, 0};
        hud->rect.size = {1280, 720};
        hud->add<Canvas>();
        Object* plate = rt.createUi("plate", hud);
        plate->rect.anchor = {0, 0};
        plate->rect.pivot = {0, 0};
        plate->rect.anchoredPosition = {20, 20};
        plate->rect.size = {120, 60};
        plate->add<Image>()->color = {0.9f, 0.5f, 0.1f, 1};
        rt.frame(1 / 60.0f);
    }
    Shape* shape(const std::string& name, Vec3 at, Vec2 size, int order, const std::string& look) {
        Object* o = rt.create(name);
        o->localPosition = at;
        auto* s = o->add<Shape>();
        s->size = size;
        s->order = order;
        s->look = look;
        s->color = {0, 0, 0, 0};
        return s;
    }
    void setLight(TimeOfDay t) {
        if (!light) light = rt.create("level light");
        auto* w = light->get<WorldLight>();
        if (!w) w = light->add<WorldLight>();
        w->timeOfDay = t;
        rt.frame(1 / 60.0f);
    }
    std::vector<Pixel> draw() {
        out.renderer().draw(rt);
        std::vector<Pixel> px;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) px.push_back(out.pixel(x, y));
        return px;
    }
    Pixel at(const std::vector<Pixel>& px, int x, int y) const { return px[y * out.width() + x]; }
};

// Plain ground well away from everything, the HUD plate, inside the lamp's pool (2.5 m from its
// middle) and beside it (6.5 m), and on the road 3 m ahead of the car's nose and 3.5 m beside that.
constexpr int kGroundX = 640, kGroundY = 650;
constexpr int kHudX = 60, kHudY = 50;
constexpr int kPoolX = 340, kPoolY = 420, kBesidePoolX = 500;
constexpr int kBeamX = 960, kBeamY = 312, kBesideBeamX = 1100;

TEST(RendererNight, TheWorldDarkensWithTheTimeOfDayAndTheHudDoesNot) {
    NightScene sc;
    ASSERT_TRUE(sc.out.ok()) << sc.out.error();
    const std::vector<Pixel> day = sc.draw();
    sc.setLight(TimeOfDay::Dusk);
    const std::vector<Pixel> dusk = sc.draw();
    sc.setLight(TimeOfDay::Night);
    const std::vector<Pixel> night = sc.draw();

    const Pixel g0 = sc.at(day, kGroundX, kGroundY), g1 = sc.at(dusk, kGroundX, kGroundY),
                g2 = sc.at(night, kGroundX, kGroundY);
    EXPECT_LT(brightness(g1), brightness(g0)) << "dusk is dimmer than day";
    EXPECT_LT(brightness(g2), brightness(g1)) << "night is darker than dusk";
    EXPECT_GT(g1.r, g1.b) << "dusk light is warm";
    EXPECT_GT(g2.b, g2.r + 15) << "night light is blue";
    EXPECT_GT(brightness(g2), 3 * 40) << "the ground still shows at night";
    // The open land round the level (the clear colour) is seen in the same light.
    EXPECT_LT(brightness(sc.at(night, 5, 715)), brightness(sc.at(day, 5, 715)));

    ASSERT_GT(sc.at(day, kHudX, kHudY).r, 200) << "the plate is where it is looked for";
    EXPECT_EQ(sc.at(night, kHudX, kHudY), sc.at(day, kHudX, kHudY)) << "the HUD is not lit";
    EXPECT_EQ(sc.at(dusk, kHudX, kHudY), sc.at(day, kHudX, kHudY));
}

// A dressed ground is painted once into tiles and copied out every frame: the tiles are painted
// in the light, lamps' pools included, and show what drawing the ground directly would.
TEST(RendererNight, GroundCopiedFromTilesIsSeenInTheLight) {
    NightScene sc;
    ASSERT_TRUE(sc.out.ok()) << sc.out.error();
    sc.rt.find("ground")->get<Shape>()->look = "surface.asphalt";
    sc.draw();  // tiles wait for two like frames
    const std::vector<Pixel> day = sc.draw();
    ASSERT_GT(sc.out.renderer().lastFrame().groundTiles, 0);
    sc.setLight(TimeOfDay::Night);
    const std::vector<Pixel> firstNight = sc.draw();  // drawn directly while tiles wait
    const std::vector<Pixel> night = sc.draw();
    ASSERT_GT(sc.out.renderer().lastFrame().groundTiles, 0);
    int differ = 0, maxStep = 0;
    for (size_t k = 0; k < night.size(); ++k)
        if (!(night[k] == firstNight[k])) {
            ++differ;
            maxStep = std::max(maxStep, std::abs(brightness(night[k]) - brightness(firstNight[k])));
        }
    EXPECT_EQ(differ, 0) << maxStep;
    const Pixel d = sc.at(day, kGroundX, kGroundY), n = sc.at(night, kGroundX, kGroundY);
    EXPECT_LT(brightness(n), brightness(d) * 3 / 4);
    EXPECT_GT(n.b, n.r);
    EXPECT_EQ(sc.at(night, kHudX, kHudY), sc.at(day, kHudX, kHudY));
    sc.light->setActive(false);
    sc.draw();
    EXPECT_TRUE(sc.draw() == day) << "and by day again";
}

TEST(RendererNight, LampsThrowAPoolAndCarsTheirBeamsOnlyAfterDark) {
    NightScene sc;
    ASSERT_TRUE(sc.out.ok()) << sc.out.error();
    const std::vector<Pixel> day = sc.draw();
    EXPECT_EQ(sc.at(day, kPoolX, kPoolY), sc.at(day, kBesidePoolX, kPoolY)) << "no pool by day";
    EXPECT_EQ(sc.at(day, kBeamX, kBeamY), sc.at(day, kBesideBeamX, kBeamY)) << "no beams by day";

    sc.setLight(TimeOfDay::Night);
    const std::vector<Pixel> night = sc.draw();
    if (const char* keep = std::getenv("PARKLINE_KEEP_NIGHT_PNG")) sc.out.savePng(keep);
    const Pixel pool = sc.at(night, kPoolX, kPoolY), beside = sc.at(night, kBesidePoolX, kPoolY);
    EXPECT_GT(brightness(pool), brightness(beside) + 30) << "the lamp lights the ground round it";
    EXPECT_GT(pool.r - beside.r, 2 * (pool.b - beside.b)) << "in a warm light";
    EXPECT_EQ(beside, sc.at(night, kGroundX, kGroundY)) << "the pool ends";
    const Pixel beam = sc.at(night, kBeamX, kBeamY);
    EXPECT_GT(brightness(beam), brightness(sc.at(night, kBesideBeamX, kBeamY)) + 30)
        << "the beams light the road ahead";
}

TEST(RendererNight, LeavingTheLevelsLightDrawsTheDayAgain) {
    NightScene sc;
    ASSERT_TRUE(sc.out.ok()) << sc.out.error();
    const std::vector<Pixel> day = sc.draw();
    sc.setLight(TimeOfDay::Night);
    EXPECT_EQ(currentTimeOfDay(), TimeOfDay::Night);
    sc.light->setActive(false);  // a level's mission put away
    EXPECT_EQ(currentTimeOfDay(), TimeOfDay::Day);
    EXPECT_TRUE(sc.draw() == day);
    sc.light->setActive(true);
    EXPECT_EQ(currentTimeOfDay(), TimeOfDay::Night);
    ASSERT_TRUE(sc.rt.destroyImmediate(sc.light));  // the scene unloaded
    EXPECT_EQ(currentTimeOfDay(), TimeOfDay::Day);
    EXPECT_TRUE(sc.draw() == day);
}

// The lamps a driver works (brake, reversing, indicators) are light sources: at night they are
// the same colour as by day, so they stand out against the dark.
TEST(RendererNight, ABrakeLightKeepsItsColourAtNight) {
    Runtime rt;
    std::string err;
    ASSERT_TRUE(registerVehicleTemplates(rt, std::string(PARKLINE_SOURCE_DIR) + "/content", &err))
        << err;
    Object* cam = rt.create("cam");
    cam->localPosition = {0, 20, 0};
    cam->add<Camera>()->height = 9;  // 80 pixels per metre on 640 x 720
    Object* car = rt.instantiate("VPC_Cars/Car_2");
    ASSERT_NE(car, nullptr);
    for (const char* part : {"VehicleCanvas", "VehicleCamera"})
        if (Object* o = car->findChild(part)) o->setActive(false);
    rt.frame(0.5f);
    RendererOffscreen out{640, 720};
    ASSERT_TRUE(out.ok()) << out.error();
    auto* v = car->get<Vehicle>();
    auto redLamps = [&] {
        v->brakeLights->setActive(true);
        out.renderer().draw(rt);
        std::vector<Pixel> lit;
        for (int y = 425; y < 475; ++y)
            for (int x = 0; x < 640; ++x)
                if (Pixel p = out.pixel(x, y); p.r > 220 && p.g < 80 && p.b < 80) lit.push_back(p);
        return lit;
    };
    const std::vector<Pixel> day = redLamps();
    ASSERT_GT(day.size(), 60u);
    rt.create("level light")->add<WorldLight>()->timeOfDay = TimeOfDay::Night;
    const std::vector<Pixel> night = redLamps();
    EXPECT_GE(night.size(), day.size()) << "as bright and no smaller at night";
    out.renderer().draw(rt);
    EXPECT_LT(brightness(out.pixel(320, 40)), 3 * 100) << "while the ground round it is dark";
}

}  // namespace
