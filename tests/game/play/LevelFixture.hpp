#pragma once
// The real "Beginner" scene on a bare runtime with an in-memory profile: the tests pick a level,
// boot the scene and then move the vehicle about the way a driver's arrival would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Device.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "engine/Widgets.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/ParkedCutscene.hpp"
#include "game/play/TriggeringManager.hpp"
#include "game/shell/PrefKeys.hpp"
#include "scenes/Scenes.hpp"

struct LevelFixture : ::testing::Test {
    FakeDevice device;
    std::unique_ptr<Prefs> prefs = Prefs::inMemory();
    Runtime rt;
    GamePlayManager* gpm = nullptr;

    void SetUp() override {
        rt.setPrefs(prefs.get());
        rt.setDevice(&device);
        std::string err;
        ASSERT_TRUE(registerAllScenes(rt, std::string(PARKLINE_SOURCE_DIR) + "/content", &err))
            << err;
    }

    void boot(int levelIndex, int vehicle = 0, int mode = 0) {
        prefs->setInt(PrefKeys::Mode, mode);
        prefs->setFloat(PrefKeys::selectedLevel0, static_cast<float>(levelIndex));
        prefs->setInt(PrefKeys::SelectedVehicleIndex, vehicle);
        rt.loadSceneNow("Beginner");
        frames(2);
        gpm = GamePlayManager::instance();
        ASSERT_NE(gpm, nullptr);
        ASSERT_NE(gpm->playerCar, nullptr);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Runs frames until the condition holds (at most `limit`); returns the frames it took.
    template <class F>
    int until(F cond, int limit = 2000) {
        int n = 0;
        while (!cond() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    Object* car() const { return gpm->playerCar; }
    Vehicle* vehicle() const { return car()->get<Vehicle>(); }
    Rigidbody* body() const { return car()->get<Rigidbody>(); }
    TriggeringManager* hits() const { return TriggeringManager::instance(); }
    Object* mission() const { return gpm->currentMission; }
    Object* find(const std::string& path) const {
        Object* o = mission();
        std::string rest = path;
        while (o && !rest.empty()) {
            auto slash = rest.find('/');
            o = o->findChild(rest.substr(0, slash));
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        return o;
    }

    // Puts the vehicle at a place, standing still (as if it had just rolled there).
    void place(Vec3 at, float yaw = 0) {
        car()->setPosition(at);
        car()->setRotation(Quat::yaw(yaw));
        body()->stop();
    }
    void park(Object* target) { place(target->position(), target->rotation().yawDegrees()); }
    void awayFromEverything() { place({-80, 0, -80}); }

    // What the vehicle's collider reports when it touches a prop.
    static Collision touch(Object* prop) {
        Collision c;
        c.object = prop;
        c.collider = prop->get<BoxCollider>();
        if (!c.collider) c.collider = prop->get<CircleCollider>();
        c.contactCount = 1;
        return c;
    }

    float fill() const {
        Image* f = ParkedCutscene::barFill();
        return f ? f->fillAmount : -1.0f;
    }
    bool barShown() const { return gpm->parkingBar->object()->activeInHierarchy(); }
    std::string textOf(Object* o) const {
        auto* t = o ? o->getInChildren<Text>(true) : nullptr;
        return t ? t->text : "<none>";
    }
};
