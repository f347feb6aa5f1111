// Bays laid out for the vehicle that drives them: a vehicle too long or too wide for a bay gets
// it grown from the entry line inward, with the route's stop and the props around it following.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/LevelContent.hpp"

namespace {
constexpr Vec2 kBus{2.5f, 10.5f};
constexpr Vec2 kPickup{1.95f, 5.3f};

RoutePoint point(Vec3 pos, float speedKmh = 10, bool reverse = false) {
    RoutePoint p;
    p.pos = pos;
    p.speedKmh = speedKmh;
    p.reverse = reverse;
    return p;
}

void expectNear(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// One 3 x 5.5 m spot at (0, 10) facing `yaw`, the route stopping in its middle.
LevelDef spotLevel(float yaw, bool reverse = false) {
    LevelDef l;
    SpotDef s;
    s.at = {{0, 0, 10}, yaw};
    s.reverse = reverse;
    l.spots.push_back(s);
    l.route = {point({0, 0, 0}), point({0, 0, 10}, 5, reverse)};
    return l;
}
}  // namespace

TEST(BayFit, AVehicleThatFitsKeepsTheBayAsDrawn) {
    LevelDef l = spotLevel(0);
    LevelDef out = fitBaysToVehicle(l, kPickup);
    EXPECT_EQ(out.spots[0].size, l.spots[0].size);
    expectNear(out.spots[0].at.pos, l.spots[0].at.pos, "spot");
    expectNear(out.route.back().pos, l.route.back().pos, "stop");
}

TEST(BayFit, ABusGetsTheBayLengthenedFromItsEntryLineInwardWhicheverWayItFaces) {
    // The entry line lies half a bay behind the centre along the bay's axis; it must not move.
    struct Case {
        float yaw;
        bool reverse;
        Vec3 inward;  // unit vector into the bay
    };
    const Case cases[] = {{0, false, {0, 0, 1}},
                          {180, true, {0, 0, -1}},
                          {90, false, {1, 0, 0}},
                          {270, true, {-1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        LevelDef l = spotLevel(c.yaw, c.reverse);
        LevelDef out = fitBaysToVehicle(l, kBus);
        const SpotDef& s = out.spots[0];
        EXPECT_FLOAT_EQ(s.size.y, kBus.y + kBayLengthMargin);
        EXPECT_FLOAT_EQ(s.size.x, kBus.x + kBayWidthMargin);
        Vec3 entryBefore = l.spots[0].at.pos + c.inward * (-l.spots[0].size.y * 0.5f);
        Vec3 entryAfter = s.at.pos + c.inward * (-s.size.y * 0.5f);
        expectNear(entryAfter, entryBefore, "entry line");
        // The route still ends in the middle of the bay, and the way there is untouched.
        expectNear(out.route.back().pos, s.at.pos, "stop");
        expectNear(out.route.front().pos, l.route.front().pos, "first point");
        EXPECT_EQ(out.route.back().reverse, c.reverse);
    }
}

TEST(BayFit, TargetsGrowLikeSpots) {
    LevelDef l;
    l.academy.present = true;
    l.academy.at = {{0, 0, 15}, 0};
    l.route = {point({0, 0, 0}), point({0, 0, 15})};
    LevelDef out = fitBaysToVehicle(l, kBus);
    EXPECT_FLOAT_EQ(out.academy.size.y, 12.0f);
    EXPECT_FLOAT_EQ(out.academy.size.x, 3.5f);  // 3.4 drawn, the bus wants 3.5
    expectNear(out.academy.at.pos, {0, 0, 18}, "academy");
    expectNear(out.route.back().pos, {0, 0, 18}, "stop");
}

TEST(BayFit, PropsInTheGrownBayMakeRoomAndTheRestStay) {
    LevelDef l = spotLevel(0);
    auto prop = [&](Vec3 at, Vec2 size) {
        PropDef p;
        p.at.pos = at;
        p.size = size;
        l.props.push_back(p);
    };
    prop({0, 0, 14.5f}, {3, 1});        // a wall just behind the drawn bay: moves back
    prop({2.5f, 0, 10}, {1.9f, 4.4f});  // a parked car beside it: steps aside by the widening
    prop({0, 0, 11}, {0.6f, 0.6f});     // a cone in the drawn bay was meant to be there
    prop({-8, 0, 10}, {1, 1});          // far away
    LevelDef out = fitBaysToVehicle(l, kBus);
    expectNear(out.props[0].at.pos, {0, 0, 14.5f + 6.5f}, "wall");
    expectNear(out.props[1].at.pos, {2.75f, 0, 10}, "parked car");
    expectNear(out.props[2].at.pos, l.props[2].at.pos, "cone");
    expectNear(out.props[3].at.pos, l.props[3].at.pos, "far prop");
}

TEST(BayFit, OnlyALongVehicleTakesTheLongRouteAndTheRoomMadeForIt) {
    LevelDef l = spotLevel(0);
    l.routeLong = {point({0, 0, -12}), point({6, 0, -6}), point({0, 0, 10}, 4)};
    PropDef cone;
    cone.at = {{3, 0, 0}, 30};
    cone.size = {0.6f, 0.6f};
    cone.hasLongAt = true;
    cone.longAt = {{7, 0, 0}, 30};
    l.props.push_back(cone);
    struct Case {
        const char* what;
        Vec2 footprint;
        bool longRoute;
    };
    const Case cases[] = {{"compact", {1.7f, 3.7f}, false},
                          {"pickup", kPickup, false},
                          {"just a car's length", {1.9f, kLongVehicleLength}, false},
                          {"bus", kBus, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelDef out = fitBaysToVehicle(l, c.footprint);
        const auto& want = c.longRoute ? l.routeLong : l.route;
        ASSERT_EQ(out.route.size(), want.size());
        expectNear(out.route.front().pos, want.front().pos, "first point");
        expectNear(out.props[0].at.pos, c.longRoute ? Vec3{7, 0, 0} : Vec3{3, 0, 0}, "cone");
        EXPECT_FLOAT_EQ(out.props[0].at.yaw, 30);
        // Whichever route it is, its stop is in the middle of the bay as laid out.
        expectNear(out.route.back().pos, out.spots[0].at.pos, "stop");
    }
    // A level that needs no long route serves the bus with the car route.
    l.routeLong.clear();
    LevelDef out = fitBaysToVehicle(l, kBus);
    ASSERT_EQ(out.route.size(), l.route.size());
    expectNear(out.route.back().pos, out.spots[0].at.pos, "stop");
}

TEST(BayFit, LiftsAndTurntablesAreLaidOutForTheVehicle) {
    LevelDef l = spotLevel(0);
    LiftDef lift;
    lift.at = {{0, 0, -10}, 0};
    l.lifts.push_back(lift);
    PlatformDef table;
    table.at = {{0, 0, -20}, 0};
    l.platforms.push_back(table);
    LevelDef car = fitBaysToVehicle(l, kPickup);
    EXPECT_EQ(car.lifts[0].size, lift.size);
    EXPECT_FLOAT_EQ(car.platforms[0].radius, table.radius);

    LevelDef bus = fitBaysToVehicle(l, kBus);
    // A lift has no front: it grows about its middle.
    expectNear(bus.lifts[0].at.pos, lift.at.pos, "lift");
    EXPECT_FLOAT_EQ(bus.lifts[0].size.x, kBus.x + kBayWidthMargin);
    EXPECT_FLOAT_EQ(bus.lifts[0].size.y, kBus.y + kBayLengthMargin);
    // The bus stood in the middle has every corner, with the margins, on the turntable.
    EXPECT_GE(bus.platforms[0].radius, std::hypot(kBus.x * 0.5f, kBus.y * 0.5f) + 0.5f);
    expectNear(bus.platforms[0].at.pos, table.at.pos, "turntable");
}

namespace {
// One spot straight ahead with a cone beside the way in; `extra` adds to the level.
std::string longRouteDoc(const std::string& extra) {
    return R"({"levels": [{"name": "Long", "start": {"pos": [0, -20]},
        "spots": [{"pos": [0, 10]}],
        "props": [{"kind": "cone", "pos": [4, 0], "size": [0.6, 0.6])" +
           extra + R"(],
        "route": [{"pos": [0, 0], "speed": 8}, {"pos": [0, 10], "speed": 4}],
        "routeLong": [{"pos": [4, -8], "speed": 8}, {"pos": [4, 4], "speed": 6},
                      {"pos": [0, 4], "speed": 4}, {"pos": [0, 10], "speed": 4}]}]})";
}
}  // namespace

TEST(BayFit, ALongRouteIsCheckedAmongThePropsAsALongVehicleMeetsThem) {
    struct Case {
        const char* what;
        std::string cone;   // the rest of the cone's entry
        const char* error;  // "" when the level loads
    };
    const Case cases[] = {
        {"the cone stands in the long route's way", "}", "levels[0] (\"Long\").routeLong["},
        {"the cone stands aside for a long vehicle", R"(, "long": {"pos": [8, 0]}})", ""},
        {"its long place is off the ground", R"(, "long": {"pos": [400, 0]}})",
         "levels[0] (\"Long\").props[0].long"},
        {"its long place has a stray field", R"(, "long": {"pos": [8, 0], "size": [1, 1]}})",
         "levels[0] (\"Long\").props[0].long: unknown field \"size\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFile f;
        std::string err;
        const bool ok = parseLevelText(longRouteDoc(c.cone), "levels/long.json", f, &err);
        if (!*c.error) {
            EXPECT_TRUE(ok) << err;
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_NE(err.find(std::string("levels/long.json: ") + c.error), std::string::npos) << err;
    }
}
