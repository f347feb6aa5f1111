/*
 * Runs a level from its start to the scene that follows it. start reads mode and level from the
 * preferences into modeValue and currentMissionID, and spawnPlayerCar relies on both, so they must
 * be set first. The two endings store their outcome in the preferences before the GameOver scene
 * is loaded, since that is how it outlives this scene. Pause and free cash stop the clock, and
 * their closing methods start it again. Scene changes are mostly scheduled a little ahead, with
 * the loading panel already up.
 */
#include "game/play/GamePlayManager.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Owned.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/customization/CarDecalManager.hpp"
#include "game/editor/CustomizeLevel.hpp"
#include "game/modes/ModeRules.hpp"
#include "game/play/CamAnimationClassicParking.hpp"
#include "game/play/CamLerp.hpp"
#include "game/play/LevelScenes.hpp"
#include "game/play/TriggeringManager.hpp"
#include "game/play/VehicleControl.hpp"
#include "game/results/Format.hpp"
#include "game/results/LevelProgress.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/SettingPanelManager.hpp"
#include "game/shell/Wallet.hpp"
#include "services/Settings.hpp"

namespace K = PrefKeys;

GamePlayManager* GamePlayManager::instance() {
    return firstInstance<GamePlayManager>();
}

void GamePlayManager::awake() {
    claimFirstInstance(this);
}
void GamePlayManager::onDestroy() {
    releaseFirstInstance(this);
}

void GamePlayManager::describe(Describe& d) {
    d.field("levelText", levelText);
    d.field("loadingPanel", loadingPanel);
    d.field("camLerp", camLerp);
    d.field("parkedCutsceneUi", parkedCutsceneUi);
    d.field("parkingBar", parkingBar);
    d.field("parkingCount", parkingCount);
    d.field("parkingLeft", parkingLeft);
    d.field("carHealthUi", carHealthUi);
    d.field("pressToContinuePanel", pressToContinuePanel);
    d.field("randomPanel", randomPanel);
    d.field("freeCashPanel", freeCashPanel);
    d.field("spawnPosBeginner", spawnPosBeginner);
    d.field("spawnPos", spawnPos);
    d.field("spawnPosExpert", spawnPosExpert);
    d.field("missionsBeginner", missionsBeginner);
    d.field("missions", missions);
    d.field("missionsExpert", missionsExpert);
    d.field("isTesting", isTesting);
    d.field("testingLevel", testingLevel);
    d.field("playerCar", playerCar);
    d.field("currentMission", currentMission);
    d.field("currentMissionID", currentMissionID);
    d.field("modeValue", modeValue);
    d.field("level", level);
    d.op("spawnPlayerCar", [this] { spawnPlayerCar(); });
    d.op("levelComplete", [this] { levelComplete(); });
    d.op("levelFail", [this] { levelFail(); });
    d.op("levelPause", [this] { levelPause(); });
    d.op("resume", [this] { resume(); });
    d.op("restart", [this] { restart(); });
    d.op("mainMenu", [this] { mainMenu(); });
    d.op("carHit", [this] { carHit(); });
    d.op("updateEarning", [this] { updateEarning(); });
    d.op("applyPrivacyPolicy", [this] { applyPrivacyPolicy(); });
    d.op("rateUsYes", [this] { rateUsYes(); });
    d.op("pressContinue", [this] { pressContinue(); });
    d.op("WatchAdToRandomBusTryGamePlay", [this] { WatchAdToRandomBusTryGamePlay(); });
    d.op("BusTryRandom", [this] { BusTryRandom(); });
    d.op("OnDrive", [this] { OnDrive(); });
    d.op("RestartFunTryAgain", [this] { RestartFunTryAgain(); });
    d.op("FreeCash", [this] { FreeCash(); });
    d.op("FreeCashNoThanks", [this] { FreeCashNoThanks(); });
    d.op("FreeCashWatchAd", [this] { FreeCashWatchAd(); });
    d.op("AfterCashRewardAd", [this] { AfterCashRewardAd(); });
    d.op("WatchAdForSkipLevel", [this] { WatchAdForSkipLevel(); });
    d.op("SkipMissionDone", [this] { SkipMissionDone(); });
}

// Mode picks the list and currentMissionID picks the entry. Modes other than 0, 1 and 2 give null,
// and the vehicle then stays where its template puts it.
const std::vector<Object*>* GamePlayManager::spawnPoints() const {
    switch (modeValue) {
        case 0:
            return &spawnPosBeginner;
        case 1:
            return &spawnPos;
        case 2:
            return &spawnPosExpert;
        default:
            return nullptr;
    }
}

// Must stay in step with spawnPoints, as the same level index is used in both lists.
const std::vector<Object*>* GamePlayManager::missionList() const {
    switch (modeValue) {
        case 0:
            return &missionsBeginner;
        case 1:
            return &missions;
        case 2:
            return &missionsExpert;
        default:
            return nullptr;
    }
}

// ---------------------------------------------------------------- level start

void GamePlayManager::start() {
    Prefs& p = rt().prefs();
    modeValue = p.getInt(K::Mode);
    const K::ModeKeys* keys = K::modeKeys(modeValue);
    // The testing level is written to the preferences, not just used here, so later reads of the
    // level index in this run see it too. It replaces the saved value.
    if (isTesting && keys) p.setFloat(keys->levelIndex, static_cast<float>(testingLevel));
    // Without keys the mode has no level index: currentMissionID keeps its default of 0, no
    // mission is chosen and the level text is left alone.
    if (keys) {
        currentMissionID = static_cast<int>(p.getFloat(keys->levelIndex));  // truncates toward zero
        // The index counts from 0 and the shown number from 1: a stored 3.0 gives index 3 and the
        // text LEVEL 4.
        if (levelText) levelText->text = "LEVEL " + std::to_string(currentMissionID + 1);
        const auto* list = missionList();
        // The range check covers a stored index beyond the level's list; currentMission then stays
        // null and the run goes on with a warning.
        if (list && currentMissionID >= 0 && currentMissionID < static_cast<int>(list->size()))
            currentMission = (*list)[currentMissionID];
        else
            spdlog::warn("[level] mode {} has no mission object for level index {}", modeValue,
                         currentMissionID);
    }
    if (auto* rv = RemoteValues::Instance) {
        rv->LogLevelStart(std::to_string(modeValue), currentMissionID + 1);
        rv->Hide_LoadingScreen_SquareBanner_Ad();
        rv->Show_GamePlay_Banner_Ad();
        rv->Show_Gameplay_SquareBanner_Ad();
    }
    // Mode 4 gets no vehicle at this point; spawnPlayerCar has to be called separately for it, and
    // it needs no mission or start point.
    if (modeValue != 4) spawnPlayerCar();
}

// Builds the vehicle from the stored selection, places it, and only then activates it, so it does
// not come to life at the template's position. For selection 2 the template is VPC_Cars/Car_2.
void GamePlayManager::spawnPlayerCar() {
    Prefs& p = rt().prefs();
    int v = p.getInt(K::SelectedVehicleIndex);
    // The colour is stored per vehicle, so the key has to be made from the index just read.
    int colour = p.getInt(K::carPartKey(v, K::SelectedColor));
    playerCar = rt().instantiate("VPC_Cars/Car_" + std::to_string(v));
    // Without a vehicle nothing further is set up: the mission is not activated and playerCar
    // stays null, which later users have to expect.
    if (!playerCar) {
        spdlog::error("[level] no vehicle template for vehicle {}", v);
        return;
    }
    if (const auto* points = spawnPoints()) {
        if (currentMissionID >= 0 && currentMissionID < static_cast<int>(points->size()) &&
            (*points)[currentMissionID]) {
            Object* at = (*points)[currentMissionID];
            playerCar->setPosition(at->position());
            playerCar->setRotation(at->rotation());
        } else {
            spdlog::warn("[level] mode {} has no start point for level index {}", modeValue,
                         currentMissionID);
        }
    }
    playerCar->setActive(true);
    if (auto* decals = CarDecalManager::instance()) decals->ChangeColor(colour);
    // The mission is switched on after the vehicle exists and stands at its start point, so
    // mission code that wakes here can already find playerCar set.
    if (currentMission && !currentMission->activeSelf()) currentMission->setActive(true);
    if (!allAudioSource) allAudioSource = rt().findWithTag("allAudioSource");
}

// ---------------------------------------------------------------- the two ends of a run

void GamePlayManager::OnPreviousSaveBus() {
    Prefs& p = rt().prefs();
    if (p.getInt(K::RangeRandomGamePlay) == 1) {
        p.setInt(K::SelectedVehicleIndex, p.getInt(K::SavePreviousValueGamePlay));
        p.setInt(K::RangeRandomGamePlay, 0);
    }
}

// Zeros are written when the level keeps no tally, so figures from an earlier run are not carried
// into this result.
void GamePlayManager::writeRuleTally() {
    Prefs& p = rt().prefs();
    auto* tally = DrivingAcademyNotification::instance();
    p.setInt(K::RulesFollowed, tally ? tally->noOfRulesFollowed : 0);
    p.setInt(K::RulesNotFollowed, tally ? tally->noOfRulesUnFollowed : 0);
}

// The win is recorded under the mode and level read in start, not reread from the preferences.
// GameStatus 0 stands for a win and 1 for a failure, and both methods write it before the scene
// change is scheduled.
void GamePlayManager::levelComplete() {
    if (loadingPanel) loadingPanel->setActive(true);
    OnPreviousSaveBus();
    // The controls are let go before the interface layer disappears, so a pedal or button still
    // held does not keep acting on the vehicle.
    VehicleControl::releaseAll(playerCar);
    if (uiLayer) uiLayer->setActive(false);
    rt().prefs().setInt(K::GameStatus, 0);
    ModeRules::recordWin(rt().prefs(), modeValue, currentMissionID);
    writeRuleTally();
    rt().scheduler.invoke(this, "loadGameOverScene", 0.05f, [this] { loadGameOverScene(); });
}

// Differs from a win in that sound is muted at once, no progress is recorded, and the GameOver
// scene follows after 1 second instead of 0.05.
void GamePlayManager::levelFail() {
    rt().audio.setMasterVolume(0);
    OnPreviousSaveBus();
    rt().prefs().setInt(K::GameStatus, 1);
    writeRuleTally();
    if (loadingPanel) loadingPanel->setActive(true);
    rt().scheduler.invoke(this, "loadGameOverScene", 1.0f, [this] { loadGameOverScene(); });
}

void GamePlayManager::loadGameOverScene() {
    rt().loadScene("GameOver");
}

// ---------------------------------------------------------------- pause menu

void GamePlayManager::clickSound() {
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
}

// Shared by the ways out of the pause menu; closing the dialog also saves, so changes made there
// are kept whether the player resumes, restarts or leaves.
void GamePlayManager::closeSettings() {
    if (auto* s = SettingPanelManager::instance()) {
        if (s->dialouge) s->dialouge->setActive(false);
        s->SaveSettings();
    }
}

// Stops the clock and swaps the gameplay banners for the pause banner. resume undoes both, so a
// banner added here needs its counterpart there.
void GamePlayManager::levelPause() {
    if (auto* rv = RemoteValues::Instance) {
        rv->PauseButton_Interstitial_Ad();
        rv->Hide_GamePlay_Banner_Ad();
        rv->Show_PauseMenu_Banner_Ad();
        rv->Hide_Gameplay_SquareBanner_Ad();
    }
    rt().clock.timeScale = 0;
    clickSound();
    if (auto* s = SettingPanelManager::instance()) {
        s->OpenSettingPanel();
        // The balance is read anew at each pause, because it can change during the run.
        if (s->gamePlayPauseEarning) s->gamePlayPauseEarning->text = floatText(Wallet::balance());
    }
}

void GamePlayManager::resume() {
    rt().clock.timeScale = 1;
    if (auto* rv = RemoteValues::Instance) {
        rv->Hide_PauseMenu_Banner_Ad();
        rv->Show_Gameplay_SquareBanner_Ad();
        rv->Show_GamePlay_Banner_Ad();
        rv->LogGamePauseResume();
    }
    clickSound();
    closeSettings();
}

// Reloads the scene now active after 4 seconds. The clock is set back to 1 first, as the pause
// menu left it at 0.
void GamePlayManager::restart() {
    rt().clock.timeScale = 1;
    if (auto* rv = RemoteValues::Instance) {
        // A forced video: nothing is granted when it ends.
        rv->PauseRestart_Rewarded_Ad([] {});
        rv->Hide_Gameplay_SquareBanner_Ad();
        rv->Hide_PauseMenu_Banner_Ad();
        rv->Show_LoadingScreen_SquareBanner_Ad();
        rv->LogGamePauseRestart();
    }
    clickSound();
    closeSettings();
    if (loadingPanel) loadingPanel->setActive(true);
    Prefs& p = rt().prefs();
    // With VehicleToBuy and ThreeTimeAdBuy both 1, this restart keeps the vehicle and clears only
    // ThreeTimeAdBuy. The next restart then finds 1 and 0, clears VehicleToBuy and goes back to
    // LastStoredVehicle.
    if (p.getInt(K::VehicleToBuy) == 1 && p.getInt(K::ThreeTimeAdBuy) != 1) {
        p.setInt(K::VehicleToBuy, 0);
        p.setInt(K::SelectedVehicleIndex, p.getInt(K::LastStoredVehicle));
    }
    // Has to come after the test above: cleared earlier, the flag would no longer spare the
    // vehicle on this restart.
    if (p.getInt(K::ThreeTimeAdBuy) == 1) p.setInt(K::ThreeTimeAdBuy, 0);
    rt().scheduler.invoke(this, "loadingScene", 4.0f, [this] { loadingScene(); });
}

// The reloaded scene reads the preferences afresh, so a vehicle index changed by restart takes
// effect there.
void GamePlayManager::loadingScene() {
    rt().loadScene(rt().activeScene());
}

// Leaving gives back a temporary vehicle through OnPreviousSaveBus, which restart does not do, so
// that flag and its saved index survive a retry.
void GamePlayManager::mainMenu() {
    OnPreviousSaveBus();
    rt().prefs().setInt(K::PlayOneLoop, 1);
    clickSound();
    rt().clock.timeScale = 1;
    closeSettings();
    if (auto* rv = RemoteValues::Instance) {
        rv->Hide_Gameplay_SquareBanner_Ad();
        rv->PauseHome_Interstitial_Ad();
        rv->Hide_PauseMenu_Banner_Ad();
        rv->Hide_GamePlay_Banner_Ad();
        rv->Show_LoadingScreen_SquareBanner_Ad();
        rv->LogGamePauseHome();
    }
    if (loadingPanel) loadingPanel->setActive(true);
    // Silences the level for the 1.2 seconds until the menu scene is loaded.
    rt().audio.setMasterVolume(0);
    rt().scheduler.invoke(this, "WaitGarage", 1.2f, [this] { WaitGarage(); });
}

void GamePlayManager::WaitGarage() {
    rt().loadScene("MainMenu");
}

// Switches on one mark for the health now left: health 5 picks child 0, health 3 picks child 2.
// Marks lit by earlier hits stay on, as nothing here turns them off. Without a TriggeringManager
// the health counts as 5.
void GamePlayManager::carHit() {
    if (!carHealthUi) return;
    auto* tm = TriggeringManager::instance();
    int health = tm ? static_cast<int>(tm->carHealth) : 5;
    if (Object* mark = carHealthUi->child(5 - health)) mark->setActive(true);
}

// Refreshes the same text that levelPause fills, for a balance that changes while the panel is
// open.
void GamePlayManager::updateEarning() {
    if (auto* s = SettingPanelManager::instance(); s && s->gamePlayPauseEarning)
        s->gamePlayPauseEarning->text = floatText(Wallet::balance());
}

void GamePlayManager::applyPrivacyPolicy() {
    clickSound();
    if (auto* s = rt().service<Settings>()) rt().device().openUrl(s->getString("privacyPolicyUrl"));
}

void GamePlayManager::rateUsYes() {
    clickSound();
    // The two settings are joined with nothing between them, so storeWebPrefix has to end exactly
    // where the package id begins.
    if (auto* s = rt().service<Settings>())
        rt().device().openUrl(s->getString("storeWebPrefix") + s->getString("packageId"));
}

// Each part is optional, so a level without a customizer, panel or intro camera still gets its
// dashboard.
void GamePlayManager::pressContinue() {
    if (auto* c = CustomizeLevel::instance()) c->Continue();
    if (pressToContinuePanel) pressToContinuePanel->setActive(false);
    if (auto* cam = CamAnimationClassicParking::instance(); cam && cam->cam)
        cam->cam->setActive(true);
    VehicleControl::showDashboard(playerCar, true);
}

// ---------------------------------------------------------------- random vehicle

void GamePlayManager::WatchAdToRandomBusTryGamePlay() {
    if (!rt().device().online()) return;
    if (auto* rv = RemoteValues::Instance)
        rv->TryCarVideo_Rewarded_Ad(ownedOnce(this, [this] { BusTryRandom(); }));
}

// Only opens the panel and clears the banners from behind it; the level is loaded again once
// OnDrive is called.
void GamePlayManager::BusTryRandom() {
    if (randomPanel) randomPanel->setActive(true);
    if (auto* rv = RemoteValues::Instance) {
        rv->Hide_GamePlay_Banner_Ad();
        rv->Hide_PauseMenu_Banner_Ad();
        rv->Hide_Gameplay_SquareBanner_Ad();
    }
}

void GamePlayManager::OnDrive() {
    RestartFunTryAgain();
}

// Unlike restart, this looks the scene up from the stored level index, so it can lead to a
// different level. Both the random vehicle and the skip offer end here.
void GamePlayManager::RestartFunTryAgain() {
    rt().clock.timeScale = 1;
    if (auto* rv = RemoteValues::Instance) {
        rv->Hide_Gameplay_SquareBanner_Ad();
        rv->Show_LoadingScreen_SquareBanner_Ad();
        rv->Hide_GamePlay_Banner_Ad();
        rv->Hide_PauseMenu_Banner_Ad();
        rv->LogGamePauseRestart();
    }
    clickSound();
    closeSettings();
    if (loadingPanel) loadingPanel->setActive(true);
    rt().scheduler.invoke(this, "loadParkingLevelNew", 4.0f, [this] { loadParkingLevelNew(); });
}

// Mode and level are read from the preferences when the delay is over, so an index changed in the
// meantime decides the scene.
void GamePlayManager::loadParkingLevelNew() {
    int mode = rt().prefs().getInt(K::Mode);
    const K::ModeKeys* keys = K::modeKeys(mode);
    std::string scene;
    if (keys) {
        level = static_cast<int>(rt().prefs().getFloat(keys->levelIndex));
        scene = sceneForLevel(mode, level);
        // An empty name means the table has no scene for this level, for instance past the last
        // one, and the player goes to the menu instead.
        if (scene.empty()) scene = "MainMenu";
    } else {
        // A mode without a level index (the self-made level) has no table row: a mode-1 scene
        // would start with no vehicle, so the retry plays this scene again.
        scene = rt().activeScene();
    }
    if (loadingPanel) loadingPanel->setActive(true);
    // LoadingPanel::instance() is a component that loads the scene itself, separate from the
    // loadingPanel object switched on above; without it the runtime loads the scene directly.
    if (auto* lp = LoadingPanel::instance())
        lp->LoadScene(scene);
    else
        rt().loadScene(scene);
}

// ---------------------------------------------------------------- free cash

void GamePlayManager::FreeCash() {
    rt().clock.timeScale = 0;
    if (freeCashPanel) freeCashPanel->setActive(true);
}

void GamePlayManager::FreeCashNoThanks() {
    rt().clock.timeScale = 1;
    if (freeCashPanel) freeCashPanel->setActive(false);
}

void GamePlayManager::FreeCashWatchAd() {
    // Offline the panel stays open and the clock stays stopped, so the player can still decline.
    if (!rt().device().online()) return;
    if (auto* rv = RemoteValues::Instance)
        rv->FreeCoinsVehicleSelection_Rewarded_Ad(ownedOnce(this, [this] { AfterCashRewardAd(); }));
}

// Pays kFreeCash, 500 coins, on each call with no check of its own, so it must run just once per
// watched video.
void GamePlayManager::AfterCashRewardAd() {
    rt().clock.timeScale = 1;
    Wallet::add(kFreeCash);
    if (freeCashPanel) freeCashPanel->setActive(false);
}

// ---------------------------------------------------------------- skip level

void GamePlayManager::WatchAdForSkipLevel() {
    if (!rt().device().online()) return;
    if (auto* rv = RemoteValues::Instance)
        rv->SkipMissionGamePlay_Rewarded_Ad(ownedOnce(this, [this] { SkipMissionDone(); }));
}

// The skip has to be recorded before RestartFunTryAgain, because loadParkingLevelNew picks the
// scene from the stored level index. A mode without level keys has nothing to skip, and the
// current run simply continues.
void GamePlayManager::SkipMissionDone() {
    Prefs& p = rt().prefs();
    const K::ModeKeys* keys = K::modeKeys(p.getInt(K::Mode));
    if (!keys) return;
    LevelProgress::recordSkip(p, *keys);
    RestartFunTryAgain();
}

void GamePlayManager::onDisable() {
    // The platform frees what nothing refers to on scene change; our runtime frees on destroy.
}
