/*
 * Exercises the two ways a vehicle is given away in the garage: for watched videos, and because
 * the result screen announced it. The fixture wires VehicleSelection, UpgradePlusCustomization and
 * GetThisCar by hand over in-memory prefs. openDialouge fills the panel from the garage's
 * activeObjectIdx, and completed videos count down until the third stores ownership and selection.
 * The announced vehicle comes in through CarUnlockWork's static fields, which have to be set
 * before the garage is built.
 */
#include "game/results/GetThisCar.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/garage/UpgradePlusCustomization.hpp"
#include "game/garage/VehicleSelection.hpp"
#include "game/results/CarUnlockWork.hpp"
#include "game/results/RewardOnce.hpp"
#include "game/shell/PrefKeys.hpp"

namespace K = PrefKeys;

namespace {

struct GetThisCarTest : ::testing::Test {
    Runtime rt;
    std::unique_ptr<Prefs> prefs = Prefs::inMemory();
    VehicleSelection* vs = nullptr;
    UpgradePlusCustomization* up = nullptr;
    GetThisCar* g = nullptr;

    void SetUp() override {
        rt.setPrefs(prefs.get());
        // The flag is static and outlives a test; left true, it would hand a vehicle to the next
        // test's garage.
        CarUnlockWork::IsUnlocked = false;
    }
    void openGarage() {
        // The announced-vehicle test checks the prefs right after this method returns, with no
        // frame in between, so the gift must be complete by the time the scope closes.
        Runtime::BuildScope scope(rt);
        Object* garage = rt.createUi("garage");
        vs = garage->add<VehicleSelection>();
        // Prices, names, specs and images share one index: vehicle 1 is the Bus at 1000 with the
        // second row of carSpecs.
        vs->prices = {0, 1000, 2500};
        vs->vehiclesName = {"Sedan", "Bus", "Truck"};
        vs->buyButton = rt.createUi("buyButton", garage);
        vs->lockImage = rt.createUi("lockImage", garage);
        up = garage->add<UpgradePlusCustomization>();
        // The four stats of vehicle 1 all differ, so a bar that reads the wrong one shows a
        // different fill.
        up->carSpecs = {{0.5f, 0.5f, 0.5f, 0.5f, 0}, {0.1f, 0.4f, 0.2f, 0.3f, 0}, {0, 0, 0, 0, 0}};
        Object* gObj = rt.createUi("GetThisCar", garage);
        g = gObj->add<GetThisCar>();
        g->dialouge = rt.createUi("dialouge", gObj);
        g->dialouge->setActive(false);
        g->noOfVideosCountText = rt.createUi("noOfVideosCountText", g->dialouge)->add<Text>();
        g->carPrice = rt.createUi("carPrice", g->dialouge)->add<Text>();
        g->carNameTxt = rt.createUi("carNameTxt", g->dialouge)->add<Text>();
        g->turboFillBar = rt.createUi("turbo", g->dialouge)->add<Image>();
        g->brakeFillBar = rt.createUi("brake", g->dialouge)->add<Image>();
        g->engineFillBar = rt.createUi("engine", g->dialouge)->add<Image>();
        g->suspensionFillBar = rt.createUi("suspension", g->dialouge)->add<Image>();
        g->turboPercentageTxt = rt.createUi("turboPct", g->dialouge)->add<Text>();
        for (int i = 0; i < 3; ++i)
            g->carImages.push_back(rt.createUi("car" + std::to_string(i), g->dialouge));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
};

}  // namespace

TEST_F(GetThisCarTest, TheThirdVideoGivesTheShownVehicle) {
    openGarage();
    vs->activeObjectIdx = 1;
    g->openDialouge();
    EXPECT_TRUE(g->dialouge->activeSelf());
    EXPECT_EQ(g->noOfVideosCountText->text, "3 VIDEO");
    EXPECT_EQ(g->carPrice->text, "1000");
    EXPECT_EQ(g->carNameTxt->text, "Bus");
    EXPECT_TRUE(g->carImages[1]->activeSelf());
    EXPECT_FALSE(g->carImages[0]->activeSelf());

    // A faulty network delivering each video twice still counts one per video.
    for (const char* shown : {"2 VIDEO(s)", "1 VIDEO(s)"}) {
        // Each pass makes a new wrapper, as a new video request would. Its second call changes
        // nothing, so the text goes 3, 2, 1 and not from 3 straight to 1.
        auto reward = rewardOnce(g, &GetThisCar::AfterGetThisCarWatchVideoComplete);
        reward();
        reward();
        EXPECT_EQ(g->noOfVideosCountText->text, shown);
        EXPECT_EQ(prefs->getInt(K::vehicleOwnedKey(1)), 0);
    }
    rewardOnce(g, &GetThisCar::AfterGetThisCarWatchVideoComplete)();
    EXPECT_EQ(prefs->getInt(K::vehicleOwnedKey(1)), 1);
    EXPECT_FLOAT_EQ(prefs->getFloat(K::getThisCarKey(1)), 3.0f);
    EXPECT_EQ(prefs->getInt(K::SelectedVehicleIndex), 1);
    EXPECT_FALSE(g->dialouge->activeSelf());
    EXPECT_FALSE(vs->buyButton->activeSelf());
}

TEST_F(GetThisCarTest, TheVehicleAnnouncedOnTheResultScreenIsGivenWhenTheGarageOpens) {
    CarUnlockWork::IsUnlocked = true;
    CarUnlockWork::CarNum = 2;
    openGarage();
    EXPECT_FALSE(CarUnlockWork::IsUnlocked) << "consumed";
    EXPECT_EQ(prefs->getInt(K::vehicleOwnedKey(2)), 1);
    EXPECT_EQ(prefs->getInt(K::SelectedVehicleIndex), 2);
    EXPECT_FLOAT_EQ(prefs->getFloat(K::getThisCarKey(2)), 1.0f);
    EXPECT_FALSE(vs->lockImage->activeSelf());
}

TEST_F(GetThisCarTest, StatBarsPairBarsWithTheGaragesBaseValues) {
    openGarage();
    vs->activeObjectIdx = 1;
    for (const char* s : {K::CurrentTurboLevel, K::CurrentBrakeLevel, K::CurrentEngineLevel,
                          K::CurrentSuspensionLevel})
        prefs->setInt(K::upgradeKey(1, s), 1);
    g->openDialouge();
    // 62 frames are about 1.03 s, by which time the bars must have reached their final fill.
    frames(62);
    // specs of vehicle 1: turbo 0.1, suspension 0.4, brake 0.2, engine 0.3
    EXPECT_NEAR(g->turboFillBar->fillAmount, 0.9f / 9 + 0.4f, 1e-5);
    // At level 1 a bar adds a ninth of its own stat's distance to 1 to a base value. Brake is 0.2,
    // so 0.8 / 9 = 0.089, and its base is turbo's 0.1, giving 0.189. Suspension is the one bar
    // whose base is its own stat.
    EXPECT_NEAR(g->brakeFillBar->fillAmount, 0.8f / 9 + 0.1f, 1e-5);
    EXPECT_NEAR(g->engineFillBar->fillAmount, 0.7f / 9 + 0.2f, 1e-5);
    EXPECT_NEAR(g->suspensionFillBar->fillAmount, 0.6f / 9 + 0.4f, 1e-5);
    // Turbo's 0.9 / 9 + 0.4 is 0.5, shown as a percentage.
    EXPECT_EQ(g->turboPercentageTxt->text, "50 %");
}
