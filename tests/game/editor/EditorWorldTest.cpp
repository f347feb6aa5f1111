// The editor's world as the real "SelfCreative" scene lays it out: every road piece, start, bay,
// gate and hurdle of every template drawn with the levels' kit, the scenery beside the roads
// standing clear of them, and the hurdles still hitting as hard as their plain shapes did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Device.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "game/editor/SelfCreativeModeMission.hpp"
#include "scenes/Scenes.hpp"

namespace {

struct EditorWorld : ::testing::Test {
    FakeDevice device;
    std::unique_ptr<Prefs> prefs = Prefs::inMemory();
    Runtime rt;

    void SetUp() override {
        rt.setPrefs(prefs.get());
        rt.setDevice(&device);
        std::string err;
        ASSERT_TRUE(registerAllScenes(rt, std::string(PARKLINE_SOURCE_DIR) + "/content", &err))
            << err;
        rt.loadSceneNow("SelfCreative");
        for (int i = 0; i < 2; ++i) rt.frame(1.0f / 60);
    }
    std::vector<Object*> templates() {
        std::vector<Object*> out;
        for (int t = 0; Object* o = rt.find("template" + std::to_string(t), true); ++t)
            out.push_back(o);
        return out;
    }
};

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Whether a point is within r of a shape's rectangle (near enough: corners count as square).
bool overlaps(const Shape& s, Vec3 p, float r) {
    const Object& o = s.obj();
    Vec3 d = p - o.position(), right = o.right(), ahead = o.forward();
    float x = d.x * right.x + d.z * right.z, z = d.x * ahead.x + d.z * ahead.z;
    return std::fabs(x) < s.size.x * 0.5f + r && std::fabs(z) < s.size.y * 0.5f + r;
}

TEST_F(EditorWorld, EveryTemplateIsDrawnWithTheKitAndItsSceneryStandsOffTheRoad) {
    // The painters the kit has that the editor uses; a look outside it would be a placeholder.
    const std::set<std::string> kit{"surface.road", "surface.asphalt", "mark.line", "mark.dashed",
                                    "mark.zebra",   "mark.bay",        "bay",       "prop.cone",
                                    "prop.barrier", "prop.car",        "prop.box",  "decor.tree",
                                    "decor.pine",   "decor.bush",      "decor.lamp"};
    // What the editor paints over the kit to show the player's choice and the goal.
    const std::set<std::string> overlays{"startTint", "startArrow", "bayFill"};
    const auto all = templates();
    ASSERT_EQ(all.size(), 3u);
    for (Object* tmpl : all) {
        SCOPED_TRACE(tmpl->name);
        std::vector<Shape*> shapes;
        tmpl->getAllInChildren<Shape>(shapes, true);
        std::vector<const Shape*> ground, scenery;
        std::set<std::string> seen;
        for (const Shape* s : shapes) {
            if (overlays.count(s->obj().name)) {
                EXPECT_TRUE(s->look.empty()) << s->obj().name;
                EXPECT_LT(s->color.a, 0.9f) << s->obj().name << " hides what it marks";
                continue;
            }
            EXPECT_TRUE(kit.count(s->look)) << s->obj().name << " looks \"" << s->look << "\"";
            seen.insert(s->look);
            (startsWith(s->look, "decor.") ? scenery : ground).push_back(s);
        }
        for (const char* must : {"surface.road", "mark.line", "mark.dashed", "mark.bay", "bay",
                                 "prop.cone", "decor.tree", "decor.lamp"})
            EXPECT_TRUE(seen.count(must)) << "no " << must;
        EXPECT_GT(scenery.size(), 20u);
        for (const Shape* d : scenery) {
            EXPECT_EQ(d->obj().getInChildren<Collider>(true), nullptr) << d->obj().name;
            // A lamp's head leans out over the kerb; its foot stands off the road like a trunk.
            const float r = d->look == "decor.lamp" ? 0.25f : std::max(d->size.x, d->size.y) * 0.4f;
            // Nor on any start's way to the finish, where a car a metre either side passes.
            for (const auto& route : tmpl->get<SelfCreativeModeMission>()->routes)
                for (size_t i = 1; i < route.size(); ++i)
                    EXPECT_GT(
                        distanceToSegment(d->obj().position(), route[i - 1].pos, route[i].pos),
                        1.2f + r)
                        << d->look << " " << d->obj().name << " in the way";
            for (const Shape* g : ground)
                EXPECT_FALSE(overlaps(*g, d->obj().position(), r))
                    << d->look << " " << d->obj().name << " on " << g->look << " " << g->obj().name;
        }
    }
}

TEST_F(EditorWorld, HurdlesKeepTheirHitAreasUnderTheirLooks) {
    // Template 1's long straight, each prop set as the hurdle tab offers it.
    Object* patch = rt.find("template1Patch2", true);
    ASSERT_NE(patch, nullptr);
    struct Case {
        const char* set;
        const char* prop;
        const char* look;
        float sizeX, sizeZ;  // box; a cone's radius in sizeX
        bool trigger;
    };
    const Case cases[] = {
        {"props0", "cone0", "prop.cone", 0.3f, 0, false},
        {"props1", "barrier0", "prop.barrier", 2.4f, 0.5f, false},
        {"props2", "car0", "prop.car", 1.9f, 4.4f, false},
        {"props3", "roadblock0", "", 9.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        Object* set = patch->findChild(c.set);
        ASSERT_NE(set, nullptr);
        Object* o = set->findChild(c.prop);
        ASSERT_NE(o, nullptr);
        if (*c.look) {
            ASSERT_NE(o->get<Shape>(), nullptr);
            EXPECT_EQ(o->get<Shape>()->look, c.look);
        }
        if (c.sizeZ == 0) {
            auto* circle = o->get<CircleCollider>();
            ASSERT_NE(circle, nullptr);
            EXPECT_FLOAT_EQ(circle->radius, c.sizeX);
            EXPECT_FALSE(circle->isTrigger);
        } else {
            auto* box = o->get<BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_FLOAT_EQ(box->size.x, c.sizeX);
            EXPECT_FLOAT_EQ(box->size.y, c.sizeZ);
            EXPECT_EQ(box->isTrigger, c.trigger);
        }
    }
    // The gate's boom is one barrier that swings on its hinge, between two posts.
    Object* gate = patch->findChild("props3")->findChild("roadblock0");
    Object* boom = gate->findChild("boom");
    ASSERT_NE(boom, nullptr);
    ASSERT_NE(boom->findChild("boomArm"), nullptr);
    EXPECT_EQ(boom->findChild("boomArm")->get<Shape>()->look, "prop.barrier");
    EXPECT_EQ(gate->findChild("postL")->get<Shape>()->look, "prop.box");
}

}  // namespace
