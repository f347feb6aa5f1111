#include "engine/Object.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Runtime.hpp"

namespace {
void near(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Object, WorldTransformFollowsTurnedAndScaledParents) {
    Runtime rt;
    Object* car = rt.create("car");
    car->localPosition = {10, 0, 5};
    car->localRotation = Quat::yaw(90);  // facing +x
    Object* rear = rt.create("rear", car);
    rear->localPosition = {0, 0, -2};  // two metres behind
    near(rear->position(), {8, 0, 5});
    near(car->forward(), {1, 0, 0});
    EXPECT_NEAR(rear->rotation().yawDegrees(), 90, 1e-3f);

    // Setting a world position on a child lands it there whatever its parent does.
    rear->setPosition({10, 0, 0});
    near(rear->position(), {10, 0, 0});
    car->localScale = {2, 2, 2};
    rear->setPosition({12, 0, 5});
    near(rear->position(), {12, 0, 5});

    // Re-parenting may keep the world place.
    Object* lot = rt.create("lot");
    lot->localPosition = {-3, 0, 0};
    rear->setParent(lot, true);
    near(rear->position(), {12, 0, 5});
    EXPECT_EQ(rear->parent(), lot);
    EXPECT_EQ(car->childCount(), 0);
}

TEST(Object, EulerAnglesRoundTrip) {
    struct Case {
        float pitch, yaw, roll;
    } cases[] = {{0, 0, 0}, {0, 90, 0}, {0, -135, 0}, {30, 45, 0}, {50, 170, 0}, {0, 20, 15}};
    for (auto& c : cases) {
        Vec3 e = Quat::euler(c.pitch, c.yaw, c.roll).eulerDegrees();
        EXPECT_NEAR(e.x, c.pitch, 1e-2f) << c.pitch << "," << c.yaw << "," << c.roll;
        EXPECT_NEAR(e.y, c.yaw, 1e-2f) << c.pitch << "," << c.yaw << "," << c.roll;
        EXPECT_NEAR(e.z, c.roll, 1e-2f) << c.pitch << "," << c.yaw << "," << c.roll;
    }
    // Pitching down points the view at the ground.
    EXPECT_LT(Quat::euler(50, 0, 0).rotate({0, 0, 1}).y, 0);
}

TEST(Object, UiRectanglesResolveThroughTheirParents) {
    Runtime rt;
    Object* canvas = rt.createUi("canvas");
    canvas->rect.anchor = {0, 0};
    canvas->rect.pivot = {0, 0};
    canvas->rect.size = {1280, 720};
    Object* panel = rt.createUi("panel", canvas);
    panel->rect.anchor = {1, 1};  // bottom right
    panel->rect.pivot = {1, 1};
    panel->rect.anchoredPosition = {-20, -10};
    panel->rect.size = {200, 100};
    ScreenRect r = panel->screenRect();
    EXPECT_FLOAT_EQ(r.x, 1060);
    EXPECT_FLOAT_EQ(r.y, 610);
    Object* mirrored = rt.createUi("mirrored", panel);
    mirrored->rect.size = {50, 40};
    mirrored->rect.scale = {-1, 1};  // a mirrored layout keeps its size on screen
    ScreenRect m = mirrored->screenRect();
    EXPECT_FLOAT_EQ(m.w, 50);
    EXPECT_FLOAT_EQ(m.x, 1060 + 100 - 25);
}

namespace {
class Part : public Component {
    PL_COMPONENT(Part)
};
class Wheel : public Part {
    PL_COMPONENT(Wheel)
};
class SpareWheel : public Wheel {
    PL_COMPONENT(SpareWheel)
};
class Lamp : public Component {
    PL_COMPONENT(Lamp)
};
// An interface that is not a component, and a component that holds it in front of its
// Component base, so a found pointer must be moved onto the right sub-object.
class Glows {
  public:
    virtual ~Glows() = default;
    virtual int brightness() const = 0;
};
class Beacon : public Glows, public Component {
    PL_COMPONENT(Beacon)
  public:
    int brightness() const override { return 7; }
};
template <int N>
class Numbered : public Component {
    PL_COMPONENT(Numbered)
  public:
    static constexpr int kNumber = N;
};
template <int... N>
void addNumbered(Object& o, std::integer_sequence<int, N...>) {
    (o.add<Numbered<N>>(), ...);
}
template <int... N>
bool eachNumberedFound(const Object& o, std::integer_sequence<int, N...>) {
    return ((o.get<Numbered<N>>() != nullptr) && ...);
}
}  // namespace

TEST(Object, ComponentLookupFindsTheFirstThatIsOfTheType) {
    Runtime rt;
    Object* a = rt.create("a");
    Lamp* lamp = a->add<Lamp>();
    Wheel* wheel = a->add<Wheel>();
    a->add<Part>();
    for (int round = 0; round < 2; ++round) {       // the second round answers from what was learnt
        EXPECT_EQ(a->get<Part>(), wheel) << round;  // a derived class counts, and it comes first
        EXPECT_EQ(a->get<Wheel>(), wheel) << round;
        EXPECT_EQ(a->get<Lamp>(), lamp) << round;
        EXPECT_EQ(a->get<Component>(), lamp) << round;
        EXPECT_EQ(a->get<SpareWheel>(), nullptr) << round;
    }
    Object* b = rt.create("b");
    b->add<Part>();
    SpareWheel* spare = b->add<SpareWheel>();
    // Part was learnt as no Wheel above only for the Wheel lookup; here it is still a Part.
    EXPECT_EQ(b->get<Wheel>(), spare);
    EXPECT_EQ(b->get<SpareWheel>(), spare);
    EXPECT_NE(b->get<Part>(), nullptr);
    EXPECT_EQ(b->get<Part>(), b->components()[0].get());
    EXPECT_EQ(rt.create("empty")->get<Part>(), nullptr);
}

TEST(Object, ComponentLookupReachesInterfacesAndSecondBases) {
    Runtime rt;
    Object* o = rt.create("o");
    o->add<Lamp>();
    Beacon* beacon = o->add<Beacon>();
    EXPECT_EQ(o->get<Beacon>(), beacon);  // the pointer is the Beacon, not its Component part
    ASSERT_NE(o->get<Glows>(), nullptr);
    EXPECT_EQ(o->get<Glows>(), static_cast<Glows*>(beacon));
    EXPECT_EQ(o->get<Glows>()->brightness(), 7);
    EXPECT_EQ(rt.create("plain")->get<Glows>(), nullptr);
}

TEST(Object, ComponentLookupStaysRightPastManyClasses) {
    // More classes than a lookup keeps answers for: the rest are asked each time.
    Runtime rt;
    Object* o = rt.create("o");
    using Seq = std::make_integer_sequence<int, 90>;
    addNumbered(*o, Seq{});
    Wheel* wheel = o->add<Wheel>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o->get<Part>(), wheel) << round;
        EXPECT_EQ(o->get<Lamp>(), nullptr) << round;
        EXPECT_TRUE(eachNumberedFound(*o, Seq{})) << round;
        EXPECT_EQ(o->get<Numbered<89>>()->kNumber, 89) << round;
    }
}

TEST(Object, ComponentsInChildrenComeInTreeOrderWithDerivedClasses) {
    Runtime rt;
    Object* root = rt.create("root");
    Part* first = root->add<Part>();
    Object* child = rt.create("child", root);
    child->add<Lamp>();
    Wheel* second = child->add<Wheel>();
    Object* off = rt.create("off", root);
    SpareWheel* third = off->add<SpareWheel>();
    off->setActive(false);
    std::vector<Part*> all;
    root->getAllInChildren(all);
    EXPECT_EQ(all, (std::vector<Part*>{first, second, third}));
    std::vector<Part*> active;
    root->getAllInChildren(active, false);
    EXPECT_EQ(active, (std::vector<Part*>{first, second}));
    std::vector<Wheel*> wheels;
    root->getAllInChildren(wheels);
    EXPECT_EQ(wheels, (std::vector<Wheel*>{second, third}));
    EXPECT_EQ(root->getInChildren<Wheel>(), second);
    EXPECT_EQ(root->getInChildren<SpareWheel>(), nullptr);  // its object is inactive
    EXPECT_EQ(root->getInChildren<SpareWheel>(true), third);
}

TEST(Object, ChildWalksSkipEverythingBelowAnInactiveObject) {
    Runtime rt;
    Object* top = rt.create("top");
    Object* root = rt.create("root", top);
    Object* off = rt.create("off", root);
    Object* under = rt.create("under", off);  // active itself, inactive through "off"
    Wheel* hidden = under->add<Wheel>();
    Object* on = rt.create("on", root);
    Object* deep = rt.create("deep", rt.create("middle", on));
    Wheel* shown = deep->add<Wheel>();
    off->setActive(false);
    std::vector<Wheel*> active;
    root->getAllInChildren(active, false);
    EXPECT_EQ(active, (std::vector<Wheel*>{shown}));
    EXPECT_EQ(root->getInChildren<Wheel>(), shown);
    std::vector<Wheel*> all;
    root->getAllInChildren(all, true);
    EXPECT_EQ(all, (std::vector<Wheel*>{hidden, shown}));
    EXPECT_EQ(root->getInChildren<Wheel>(true), hidden);
    // Asked from below an inactive parent, nothing counts unless inactive ones do.
    std::vector<Wheel*> fromUnder;
    under->getAllInChildren(fromUnder, false);
    EXPECT_TRUE(fromUnder.empty());
    EXPECT_EQ(under->getInChildren<Wheel>(), nullptr);
    EXPECT_EQ(under->getInChildren<Wheel>(true), hidden);
    top->setActive(false);
    std::vector<Wheel*> none;
    root->getAllInChildren(none, false);
    EXPECT_TRUE(none.empty());
}
