/*
 * Runs the inspector against a real booted game and checks what it writes to the overlay and which
 * clicks it takes. The fixture boots the host, loads a level and lets it run briefly, then each
 * check goes through the same runtime, offscreen screen and inspector. Tests read the panel as the
 * strings of the last drawn frame, so a change shows up only after another draw. Clicks are given
 * as screen positions, which ties the tests to the panel's layout.
 */
#include "app/Inspector.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameHost.hpp"
#include "app/RendererOffscreen.hpp"
#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

namespace {
constexpr float kListX = 100, kTop = 40, kRow = 22;  // where the inspector draws its list

struct InspectorTest : ::testing::Test {
    GameHost host{[] {
        HostOptions o;
        o.contentDir = std::string(PARKLINE_SOURCE_DIR) + "/content";
        return o;
    }()};
    RendererOffscreen screen{1280, 720};
    Inspector inspector;

    void SetUp() override {
        // The order matters: the runtime is used only after a successful boot, and a failed ASSERT
        // here keeps the test body from running. The 30 frames give the level half a second of
        // simulated time.
        ASSERT_TRUE(host.freshProfile());
        ASSERT_TRUE(host.boot()) << host.lastError();  // the splash makes the lasting objects
        host.runtime()->loadSceneNow("Beginner");
        for (int i = 0; i < 30; ++i) host.frame(1.0f / 60);
        ASSERT_TRUE(screen.ok()) << screen.error();
    }
    Runtime& rt() { return *host.runtime(); }
    std::vector<std::string> drawn() {
        screen.renderer().draw(rt());
        inspector.draw(screen.renderer(), rt());
        return screen.renderer().lastFrame().overlayTexts;
    }
    static bool has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    // Scrolls the list to the first component of a type and clicks its row.
    Inspector::Entry pick(const std::string& type) {
        auto list = Inspector::listComponents(rt());
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const Inspector::Entry& e) { return e.typeName == type; });
        // ASSERT macros need a void function, so a missing type records a failure and returns an
        // empty Entry instead.
        EXPECT_NE(it, list.end()) << "no " << type << " in the level";
        if (it == list.end()) return {};
        int index = static_cast<int>(it - list.begin());
        // For index 7, steps is 2, so six rows scroll away and row is 1; the click lands at y = 40
        // + 22 + 11 = 73, the middle of that row. The remainder keeps the target within the top
        // three rows.
        int steps = index / 3;  // a wheel step moves three rows
        inspector.scroll({kListX, 300}, -steps);
        int row = index - steps * 3;
        EXPECT_TRUE(inspector.press(rt(), {kListX, kTop + row * kRow + kRow / 2}));
        return *it;
    }
};
}  // namespace

TEST_F(InspectorTest, ListsTheLiveComponentsAndShowsAChosenOnesFieldsAsTheyChange) {
    EXPECT_TRUE(drawn().empty()) << "closed until F1";
    inspector.toggle();
    auto texts = drawn();
    ASSERT_FALSE(texts.empty());
    auto list = Inspector::listComponents(rt());
    // rfind with position 0 matches only at the start, so 0 means the title begins with this text,
    // whatever follows it.
    EXPECT_EQ(
        texts[0].rfind("Inspector: Beginner  (" + std::to_string(list.size()) + " components", 0),
        0u)
        << texts[0];
    // Components that outlive the scene load are live too, and listed with the level's own.
    auto type = [&](const char* t) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Inspector::Entry& e) { return e.typeName == t; });
    };
    EXPECT_TRUE(type("FpsCount"));
    EXPECT_TRUE(type("Vehicle"));

    Inspector::Entry car = pick("Vehicle");
    ASSERT_NE(car.component, nullptr);
    EXPECT_EQ(inspector.selectedType(), "Vehicle");
    Describe d = describeOf(*car.component);
    const Describe::Field* engine = d.findField("engineOn");
    ASSERT_NE(engine, nullptr);
    // This points into the live component, so writing through it changes the game's own field; the
    // cast relies on engineOn being a bool.
    bool& on = *static_cast<bool*>(engine->ptr);

    on = false;
    texts = drawn();
    std::string name = rt().byId(car.objectId)->name;
    EXPECT_TRUE(has(texts, "Vehicle on " + name));
    EXPECT_TRUE(has(texts, "engineOn = false"));
    EXPECT_TRUE(has(texts, "Vehicle  " + car.path)) << "its row stays in view";
    on = true;
    EXPECT_TRUE(has(drawn(), "engineOn = true")) << "read fresh every frame";
}

TEST_F(InspectorTest, ClicksGoToTheGameWhereTheInspectorIsNot) {
    EXPECT_FALSE(inspector.press(rt(), {kListX, 100})) << "closed: every click is the game's";
    inspector.toggle();
    EXPECT_FALSE(inspector.press(rt(), {640, 360})) << "between the panels";
    // Below the last row shown, there is nothing to pick.
    EXPECT_TRUE(inspector.press(rt(), {kListX, 715}));
    EXPECT_TRUE(inspector.selectedType().empty());

    Inspector::Entry car = pick("Vehicle");
    EXPECT_TRUE(inspector.press(rt(), {1000, 300})) << "the field panel takes its clicks";
    // The component pointer in car must not be used from here on; the remaining checks look only
    // at drawn text and at who takes the click.
    rt().destroy(rt().byId(car.objectId));
    host.frame(1.0f / 60);
    auto texts = drawn();
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(),
                             [](const std::string& t) { return t.rfind("Vehicle on ", 0) == 0; }));
    EXPECT_FALSE(inspector.press(rt(), {1000, 300})) << "no panel there now: the game's click";
}
