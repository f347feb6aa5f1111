#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "app/Renderer.hpp"
#include "app/RendererCars.hpp"
#include "app/RendererOffscreen.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Vehicle.hpp"
#include "game/customization/WheelManager.hpp"
#include "game/play/TriggeringManager.hpp"
#include "scenes/VehicleTemplates.hpp"
#include "tests/FreshTempDir.hpp"

namespace {

using Pixel = RendererOffscreen::Pixel;

struct Picture {
    std::vector<Pixel> px;
    int w = 0, h = 0;
    Pixel at(int x, int y) const { return px[y * w + x]; }
};

Picture grab(RendererOffscreen& out) {
    Picture p{{}, out.width(), out.height()};
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) p.px.push_back(out.pixel(x, y));
    return p;
}

// Where two pictures disagree, as a bounding box.
struct Diff {
    int count = 0, minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};
Diff diff(const Picture& a, const Picture& b) {
    Diff d;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (!(a.at(x, y) == b.at(x, y))) {
                ++d.count;
                d.minX = std::min(d.minX, x);
                d.maxX = std::max(d.maxX, x);
                d.minY = std::min(d.minY, y);
                d.maxY = std::max(d.maxY, y);
            }
    return d;
}

// One garage vehicle from straight above, nose up the picture, 40 pixels per metre on a
// 640 x 720 picture: the car's middle is the picture's middle.
struct CarShot {
    Runtime rt;
    Object* car = nullptr;
    Vehicle* v = nullptr;
    RendererOffscreen out{640, 720};

    explicit CarShot(int index) {
        std::string err;
        EXPECT_TRUE(
            registerVehicleTemplates(rt, std::string(PARKLINE_SOURCE_DIR) + "/content", &err))
            << err;
        Object* cam = rt.create("cam");
        cam->localPosition = {0, 20, 0};
        cam->add<Camera>()->height = 9;
        car = rt.instantiate("VPC_Cars/Car_" + std::to_string(index));
        for (const char* part : {"VehicleCanvas", "VehicleCamera"})
            if (Object* o = car->findChild(part)) o->setActive(false);
        v = car->get<Vehicle>();
        rt.frame(0.5f);
    }
    // The lamps are set after the frame: the vehicle would put them back from its pedals.
    Picture draw() {
        out.renderer().draw(rt);
        return grab(out);
    }
};

TEST(RendererLook, ABrakeLightLitAndUnlitDifferOnlyAtTheTail) {
    CarShot shot(2);  // the sedan, 4.6 m: rows 268..452, its tail at the bottom
    ASSERT_TRUE(shot.out.ok()) << shot.out.error();
    ASSERT_NE(shot.v, nullptr);
    shot.v->brakeLights->setActive(false);
    Picture off = shot.draw();
    shot.v->brakeLights->setActive(true);
    Picture on = shot.draw();
    Diff d = diff(off, on);
    ASSERT_GT(d.count, 150) << "the lamps light up";
    EXPECT_GT(d.minY, 425) << "only the tail changes";
    EXPECT_LT(d.maxY, 475);
    // Lit, the lamps are bright red where they were dark.
    int brightRed = 0;
    for (int y = d.minY; y <= d.maxY; ++y)
        for (int x = d.minX; x <= d.maxX; ++x) {
            Pixel p = on.at(x, y);
            if (p.r > 220 && p.g < 80 && p.b < 80) ++brightRed;
        }
    EXPECT_GT(brightRed, 60);
}

TEST(RendererLook, FrontWheelsTurnWithTheSteeringAndIndicatorsBlinkOnTheirSide) {
    CarShot shot(2);
    ASSERT_TRUE(shot.out.ok());
    Picture straight = shot.draw();
    shot.v->steerAngle = 30;
    Picture turned = shot.draw();
    Diff d = diff(straight, turned);
    ASSERT_GT(d.count, 50);
    EXPECT_LT(d.maxY, 360) << "only the front wheels turn";
    shot.v->steerAngle = 0;
    shot.v->leftIndicatorLights->setActive(true);
    Diff left = diff(straight, shot.draw());
    ASSERT_GT(left.count, 50);
    EXPECT_LT(left.maxX, 320) << "the left lamps are on the left of a car seen from above";
}

TEST(RendererLook, EveryHitTheRunCountsLeavesAMarkOnTheBodyAndNothingElse) {
    CarShot shot(2);
    ASSERT_TRUE(shot.out.ok());
    // The vehicle brings its own counter of hits, or the level does.
    auto* tm = TriggeringManager::instance();
    if (!tm) tm = shot.rt.create("TriggeringManager")->add<TriggeringManager>();
    ASSERT_EQ(tm, TriggeringManager::instance());
    Picture clean = shot.draw();
    tm->carHealth = TriggeringManager::kFullHealth - 1;
    Picture once = shot.draw();
    tm->carHealth = TriggeringManager::kFullHealth - 3;
    Picture thrice = shot.draw();
    Diff one = diff(clean, once), three = diff(clean, thrice);
    ASSERT_GT(one.count, 20);
    EXPECT_GT(three.count, one.count) << "more hits, more marks";
    // Inside the body's outline: 0.9 m either side of the middle, 2.3 m ahead and behind.
    for (const Diff& d : {one, three}) {
        EXPECT_GE(d.minX, 320 - 36);
        EXPECT_LE(d.maxX, 320 + 36);
        EXPECT_GE(d.minY, 360 - 92);
        EXPECT_LE(d.maxY, 360 + 92);
    }
}

TEST(RendererLook, AFittedSetOfWheelsShowsInTheWheelsAlone) {
    CarShot shot(2);
    ASSERT_TRUE(shot.out.ok());
    auto* wheels = shot.car->get<WheelManager>();
    ASSERT_NE(wheels, nullptr);
    wheels->changeWheel(0);
    shot.rt.frame(0.1f);
    shot.v->brakeLights->setActive(false);
    Picture stock = shot.draw();
    wheels->changeWheel(3);
    shot.rt.frame(0.1f);
    shot.v->brakeLights->setActive(false);
    Picture fitted = shot.draw();
    Diff d = diff(stock, fitted);
    ASSERT_GT(d.count, 20);
    // Only at the sides, where the tyres stand out of the body (0.9 m = 36 pixels each way).
    for (int y = 0; y < stock.h; ++y)
        for (int x = 320 - 28; x <= 320 + 28; ++x)
            ASSERT_TRUE(stock.at(x, y) == fitted.at(x, y))
                << "changed inside the body at " << x << "," << y;
}

TEST(RendererLook, EveryVehicleOfTheGarageHasItsOwnDrawing) {
    // Same size and colour for all, so only the drawing itself can tell them apart.
    std::vector<Picture> shots;
    for (int i = 0; i < carPlanCount(); ++i) {
        CarShot shot(i);
        ASSERT_TRUE(shot.out.ok());
        Shape* body = shot.car->get<Shape>();
        body->size = {1.8f, 4.4f};
        body->color = {0.5f, 0.5f, 0.55f, 1};
        shots.push_back(shot.draw());
    }
    for (size_t a = 0; a < shots.size(); ++a)
        for (size_t b = a + 1; b < shots.size(); ++b)
            EXPECT_GT(diff(shots[a], shots[b]).count, 200) << "vehicles " << a << " and " << b;
}

TEST(RendererLook, TyreMarksFadeAndKeepABoundedTrail) {
    TyreMarks marks;
    double t = 0;
    for (int i = 0; i < 2000; ++i, t += 1.0 / 60) {
        Vec2 l{0, i * 0.2f}, r{1.6f, i * 0.2f};
        marks.note(7, l, r, true, t);
    }
    EXPECT_LE(marks.size(), TyreMarks::kPerCar);
    EXPECT_GT(marks.size(), 0u);
    marks.note(7, {0, 0}, {1.6f, 0}, false, t + TyreMarks::kLife + 1);
    EXPECT_EQ(marks.size(), 0u) << "marks older than their life are gone";
    marks.forget(t + 3 * TyreMarks::kLife);
    EXPECT_EQ(marks.size(), 0u);
}

// A decoration seen from above at 40 pixels per metre, its drawings read from artDir.
Picture decoration(const std::string& look, const std::string& artDir, Vec2 size = {4, 4},
                   Color color = {0, 0, 0, 0}) {
    Runtime rt;
    Object* cam = rt.create("cam");
    cam->localPosition = {0, 20, 0};
    cam->add<Camera>()->height = 18;
    Object* o = rt.create("decoration0");
    auto* s = o->add<Shape>();
    s->look = look;
    s->size = size;
    s->color = color;
    s->order = 2;
    RendererOffscreen out{640, 360};
    EXPECT_TRUE(out.ok()) << out.error();
    out.renderer().setArtDir(artDir);
    out.renderer().setClearColor({0, 0, 0, 1});
    out.renderer().draw(rt);
    return grab(out);
}

int placeholderPixels(const Picture& p) {
    int n = 0;
    for (const Pixel& px : p.px)
        if (px.r > 200 && px.g < 40 && px.b > 160) ++n;  // its magenta rim and cross
    return n;
}

TEST(RendererLook, ABrokenOrMissingDrawingShowsAPlaceholderAndTheGameGoesOn) {
    const std::string good = std::string(PARKLINE_SOURCE_DIR) + "/content/art";
    std::filesystem::path bad = freshTempDir("parkline-art");
    ASSERT_FALSE(bad.empty());
    std::ofstream(bad / "tree.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='oops";
    std::ofstream(bad / "bush.svg") << "just words, no drawing";

    Picture tree = decoration("decor.tree", good);
    EXPECT_EQ(placeholderPixels(tree), 0);
    int green = 0;
    for (const Pixel& px : tree.px)
        if (px.g > px.r + 15 && px.g > px.b + 15) ++green;
    EXPECT_GT(green, 2000) << "the tree's crown, 4 m across";

    struct Case {
        const char* look;
        std::string dir;
    };
    for (const Case& c : {Case{"decor.tree", bad.string()}, Case{"decor.bush", bad.string()},
                          Case{"decor.tree", (bad / "none").string()}, Case{"decor.zeppelin", good},
                          Case{"surface.lava", good}}) {
        Picture p = decoration(c.look, c.dir);
        EXPECT_GT(placeholderPixels(p), 300) << c.look << " from " << c.dir;
        // The stand-in fills the decoration's box and no more: 80 x 80 pixels in the middle.
        EXPECT_EQ(p.at(320 - 50, 180).r, 0) << c.look;
        EXPECT_GT(p.at(320 - 25, 180 - 12).r, 150) << c.look;
    }
    std::filesystem::remove_all(bad);
}

TEST(RendererLook, TheYardKitAndGiveWayTrianglesHaveTheirOwnDrawings) {
    const std::string art = std::string(PARKLINE_SOURCE_DIR) + "/content/art";
    struct Case {
        const char* look;
        Vec2 size;
    };
    for (const Case& c : {Case{"mark.giveway", {3, 0.6f}}, Case{"decor.fence", {0.15f, 7.5f}},
                          Case{"decor.container", {2.4f, 6}}, Case{"decor.pallets", {1.2f, 1}},
                          Case{"decor.crates", {1.4f, 1.4f}}}) {
        // Paint is white unless the level says; the rest pick their own colours.
        Color paint = c.look[0] == 'm' ? Color{0.95f, 0.95f, 0.92f, 1} : Color{0, 0, 0, 0};
        Picture p = decoration(c.look, art, c.size, paint);
        EXPECT_EQ(placeholderPixels(p), 0) << c.look;
        int lit = 0;
        for (const Pixel& px : p.px) lit += px.r + px.g + px.b > 60;
        // At 20 pixels a metre, at least a third of the entry's box is painted.
        EXPECT_GT(lit, c.size.x * c.size.y * 400 / 3) << c.look;
    }
}

TEST(RendererLook, GiveWayTrianglesPointBackAtTheDriver) {
    // The driver comes from the marking's -z end (the bottom of the picture): each triangle's
    // point is there, its base on the far side, so the far rows are the wider ones.
    Picture p = decoration("mark.giveway", "", {3, 2}, {0.95f, 0.95f, 0.92f, 1});
    auto row = [&](int y) {
        int n = 0;
        for (int x = 0; x < p.w; ++x) n += p.at(x, y).r > 100;
        return n;
    };
    const int far = row(180 - 15), near = row(180 + 15);
    EXPECT_GT(far, 2 * near) << far << " against " << near;
    EXPECT_GT(near, 0);
}

TEST(RendererLook, ContainersTakeTheirColourFromWhereTheyStandUnlessTheLevelGivesOne) {
    auto shot = [](Vec3 at, Color c) {
        Runtime rt;
        Object* cam = rt.create("cam");
        cam->localPosition = {at.x, 20, at.z};
        cam->add<Camera>()->height = 18;
        Object* o = rt.create("decoration0");
        o->localPosition = at;
        auto* s = o->add<Shape>();
        s->look = "decor.container";
        s->size = {2.4f, 6};
        s->color = c;
        s->order = 2;
        RendererOffscreen out{640, 360};
        out.renderer().draw(rt);
        return out.pixel(320, 180);
    };
    const Color none{0, 0, 0, 0};
    std::set<std::tuple<int, int, int>> colours;
    for (float x : {0.0f, 7.0f, 19.0f, 33.0f, 50.0f, 71.0f}) {
        Pixel a = shot({x, 0, 3}, none), b = shot({x, 0, 3}, none);
        EXPECT_TRUE(a == b) << "the same container, the same colour";
        colours.insert({a.r / 8, a.g / 8, a.b / 8});
    }
    EXPECT_GE(colours.size(), 2u) << "a row of containers is not one colour";
    Pixel red = shot({7, 0, 3}, {0.8f, 0.1f, 0.1f, 1});
    EXPECT_GT(red.r, 2 * red.g) << "the level's colour wins";
}

}  // namespace
