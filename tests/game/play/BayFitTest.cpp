// Bays laid out for the vehicle that drives them: a vehicle too long or too wide for a bay gets
// it grown from the entry line inward, with the route's stop and the props around it following.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/LevelContent.hpp"

namespace {
constexpr Vec2 kBus{2.5f, 10.5f};
constexpr Vec2 kPickup{1.95f, 5.3f};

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
    l.route = {{{0, 0, 0}}, {{0, 0, 10}, 5, reverse}};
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
    l.route = {{{0, 0, 0}}, {{0, 0, 15}}};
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
