// Rewards, ad notices and service answers that arrive after the component that asked is gone.
#include <gtest/gtest.h>

#include <optional>

#include "AdsFixture.hpp"
#include "engine/Owned.hpp"
#include "services/ReachabilityChecker.hpp"

namespace {

// A screen of a scene that asks for videos and services and counts what it is given.
class Asker : public Component {
    PL_COMPONENT(Asker)
  public:
    int rewards = 0, answers = 0;
    void reward() { ++rewards; }
};

struct OwnedCallbacks : AdsFixture {
    Asker* asker() { return runtime.create("Screen")->add<Asker>(); }
    void leave(Asker* a) {
        runtime.destroy(a->object());
        runtime.frame(1.0f / 60);
    }
    void rewardAfterLeaving(bool networkBHasVideo);
};

}  // namespace

// Asks for a video from a screen, leaves the screen, then the network finishes the video (and,
// as a faulty network would, sends the reward twice): ASan sees any touch of the freed screen.
void OwnedCallbacks::rewardAfterLeaving(bool networkBHasVideo) {
    simB.setFill(AdFormat::Rewarded, networkBHasVideo);
    boot();
    serve("{}");
    run(1);
    AdNetworkSimulator& shows = networkBHasVideo ? static_cast<AdNetworkSimulator&>(simB) : simA;
    shows.setDuplicateRewardNotices(true);
    Asker* screen = asker();
    rv->Revive_Rewarded_Ad(ownedOnce(screen, [screen] { screen->reward(); }));
    ASSERT_TRUE(shows.showing().has_value());
    leave(screen);
    shows.finish();
    run(2);

    // A screen that stays is paid, once.
    Asker* stays = asker();
    rv->Revive_Rewarded_Ad(ownedOnce(stays, [stays] { stays->reward(); }));
    ASSERT_TRUE(shows.showing().has_value());
    shows.finish();
    EXPECT_EQ(stays->rewards, 1);
}

TEST_F(OwnedCallbacks, RewardThroughNetworkBForAScreenThatLeftIsDropped) {
    rewardAfterLeaving(true);
}
TEST_F(OwnedCallbacks, RewardThroughNetworkAForAScreenThatLeftIsDropped) {
    rewardAfterLeaving(false);
}

// The app's simulators outlive the controllers: a notice they still owe (the start-up
// completion, a closed ad) must not reach a controller that is gone.
TEST_F(OwnedCallbacks, NoticesOwedToAControllerThatIsGoneAreDropped) {
    boot();
    serve("{}");
    runtime.frame(1.0f / 60);  // the controllers start and ask their SDKs to initialise
    ASSERT_FALSE(simA.initialized());
    ASSERT_FALSE(simB.initialized());
    EXPECT_TRUE(runtime.destroyImmediate(a->object()));
    EXPECT_TRUE(runtime.destroyImmediate(b->object()));
    rv->AdmobManager = nullptr;  // the wiring goes with them
    rv->MAXManager = nullptr;
    simA.tick(1.0 / 60);  // the initialise completions arrive for nobody
    simB.tick(1.0 / 60);
    EXPECT_TRUE(simA.initialized());
    EXPECT_TRUE(simB.initialized());
    EXPECT_EQ(simA.loadsStarted(AdFormat::Rewarded), 0) << "the gone controller loaded nothing";
    EXPECT_EQ(simB.loadsStarted(AdFormat::Rewarded), 0);
    run(2);
}

TEST_F(OwnedCallbacks, ServiceAnswersForAnOwnerThatIsGoneAreDropped) {
    boot();
    // Remote configuration: the answer comes from poll(), a frame or more later.
    RemoteConfigService config(RemoteConfigService::Options{});
    Asker* gone = asker();
    Asker* stays = asker();
    config.fetch(ownedBy(gone, [gone](const RemoteConfigResult&) { ++gone->answers; }));
    config.fetch(ownedBy(stays, [stays](const RemoteConfigResult&) { ++stays->answers; }));
    leave(gone);
    config.poll();
    EXPECT_EQ(stays->answers, 1);
    EXPECT_EQ(config.pending(), 0u);

    // Connectivity: the checker's verdict comes after its listener's owner left.
    ReachabilityChecker checker([] { return ReachabilityStatus::Connected; });
    Asker* watcher = asker();
    std::optional<ReachabilityStatus> heard;
    checker.setStatusChanged(ownedBy(watcher, [watcher, &heard](ReachabilityStatus s) {
        ++watcher->answers;
        heard = s;
    }));
    checker.setOverride(ReachabilityStatus::WalledGarden);
    EXPECT_EQ(heard, ReachabilityStatus::WalledGarden);
    leave(watcher);
    checker.setOverride(ReachabilityStatus::NoDnsConnection);
    checker.startChecks();
    checker.tick(5);
    EXPECT_EQ(heard, ReachabilityStatus::WalledGarden);
}
