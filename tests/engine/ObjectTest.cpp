#include "engine/Object.hpp"

#include <gtest/gtest.h>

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
