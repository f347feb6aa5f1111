#include "app/RendererCarParts.hpp"

#include <gtest/gtest.h>

#include "app/RendererOffscreen.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Vehicle.hpp"
#include "game/customization/ColorManager.hpp"
#include "game/customization/CustomizationContent.hpp"
#include "game/customization/NeonManager.hpp"
#include "game/customization/PartManager.hpp"
#include "scenes/VehicleTemplates.hpp"

namespace {

using Pixel = RendererOffscreen::Pixel;

struct Picture {
    std::vector<Pixel> px;
    int w = 0, h = 0;
};

// One fitted vehicle seen from straight above, 40 pixels per metre, centred on the picture.
Picture draw(const std::function<void(Object*)>& fit) {
    Runtime rt;
    std::string err;
    EXPECT_TRUE(registerVehicleTemplates(rt, std::string(PARKLINE_SOURCE_DIR) + "/content", &err))
        << err;
    Object* camObj = rt.create("cam");
    camObj->localPosition = {0, 20, 0};
    camObj->add<Camera>()->height = 18;
    Object* car = rt.instantiate("VPC_Cars/Car_0");
    for (const char* part : {"VehicleCanvas", "VehicleCamera"})
        if (Object* o = car->findChild(part)) o->setActive(false);
    fit(car);
    rt.frame(1.0f);  // tweens of paint and glow run to their end
    RendererOffscreen out{640, 360};
    EXPECT_TRUE(out.ok()) << out.error();
    out.renderer().draw(rt);
    Picture p{{}, out.width(), out.height()};
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) p.px.push_back(out.pixel(x, y));
    return p;
}

// The pixels two pictures disagree on, as a bounding box in picture rows (y grows to the rear
// of the car, which points up the screen).
struct Diff {
    int count = 0, minY = 1 << 30, maxY = -1;
};
Diff diff(const Picture& a, const Picture& b) {
    Diff d;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (!(a.px[y * a.w + x] == b.px[y * a.w + x])) {
                ++d.count;
                d.minY = std::min(d.minY, y);
                d.maxY = std::max(d.maxY, y);
            }
    return d;
}

TEST(RendererCarParts, ASpoilerChangesOnlyTheCarsRear) {
    Picture bare = draw([](Object* car) { car->get<SpoilerManager>()->changeSpoiler(0); });
    Picture gt = draw([](Object* car) { car->get<SpoilerManager>()->changeSpoiler(4); });
    Diff d = diff(bare, gt);
    ASSERT_GT(d.count, 100);
    // 360 rows, 20 px per metre: the car (3.7 m) spans rows 143..217, its rear below the middle.
    EXPECT_GT(d.minY, 180) << "front half changed";
    EXPECT_LT(d.maxY, 240);
}

TEST(RendererCarParts, PaintChangesTheBodyAndNothingAroundIt) {
    Picture stock = draw([](Object*) {});
    Picture black = draw([](Object* car) { car->get<ColorManager>()->changeColor(2); });
    Diff d = diff(stock, black);
    ASSERT_GT(d.count, 500);
    EXPECT_GT(d.minY, 140);
    EXPECT_LT(d.maxY, 222);
}

TEST(RendererCarParts, NeonGlowsAroundTheCarAndColourZeroShowsNone) {
    Picture off = draw([](Object*) {});
    Picture zero = draw([](Object* car) { car->get<NeonManager>()->changeColor(0); });
    EXPECT_EQ(diff(off, zero).count, 0);
    Picture cyan = draw([](Object* car) { car->get<NeonManager>()->changeColor(1); });
    Diff d = diff(off, cyan);
    EXPECT_GT(d.count, 500);
    EXPECT_LT(d.minY, 143) << "the glow reaches past the nose";
}

}  // namespace
