/*
 * Lays out the level row of the stored mode, scrolls it to the next level to play and starts the
 * level that is tapped. onEnable reads the mode and its cleared count first, because layoutRow and
 * LerpToLevel work from those two members. The scroll is split in three: scrollRoutine raises the
 * row's flag and tweens the fill of a carrier image, and fixedUpdate copies that fill to the
 * scrollbar while the flag is up. SelectLevel and Back both end the visit, the first by loading a
 * scene, the second by resetting the rows and returning to the mode panel.
 */
#include "game/modes/ParkingModeLevelSelectionUI.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/modes/ModeRules.hpp"
#include "game/modes/ParkingModeMissionUI.hpp"
#include "game/play/LevelScenes.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/UIManager.hpp"

namespace {
ParkingModeMissionUI* missionOf(Object* o) {
    return o ? o->get<ParkingModeMissionUI>() : nullptr;
}

// SceneGiven leaves the button exactly as the layout has it, and whatever is neither that nor
// Complete is treated as new. Both handled looks end with the button usable.
void setLook(Object* button, ModeRules::Look look, int stars) {
    ParkingModeMissionUI* m = missionOf(button);
    if (!m || look == ModeRules::Look::SceneGiven) return;
    const bool complete = look == ModeRules::Look::Complete;
    Shell::show(m->lockedState, false);
    if (complete) {
        Shell::show(m->newState, false);
        Shell::show(m->completeState, true);
    } else {
        Shell::show(m->newState, true);
    }
    // The text is blanked on a new level, while the images below follow the star count in either
    // look: 2 stars over three images give two lit and one unlit.
    if (m->starsText) m->starsText->text = complete ? ModeRules::starsText(stars) : "";
    for (size_t i = 0; i < m->starImages.size(); ++i)
        if (Image* s = m->starImages[i])
            s->sprite = static_cast<int>(i) < stars ? "star" : "starOff";
    if (auto* b = button->get<Button>()) b->interactable = true;
}
}  // namespace

void ParkingModeLevelSelectionUI::describe(Describe& d) {
    d.field("levelsBeginner", levelsBeginner);
    d.field("levels", levels);
    d.field("levelsExpert", levelsExpert);
    d.field("horizontalScrollBeginner", horizontalScrollBeginner);
    d.field("horizontalScroll", horizontalScroll);
    d.field("horizontalScrollExpert", horizontalScrollExpert);
    d.field("demoImageBegin", demoImageBegin);
    d.field("demoImage", demoImage);
    d.field("demoImageExpert", demoImageExpert);
    d.field("lerpBegin", lerpBegin);
    d.field("lerp", lerp);
    d.field("lerpExpert", lerpExpert);
    d.field("clearedLevels", clearedLevels);
    d.field("modeValue", modeValue);
    d.op("LerpToLevel", [this] { LerpToLevel(); });
    d.opInt("SelectLevel", [this](int l) { SelectLevel(l); });
    d.op("Back", [this] { Back(); });
}

// A Row is a view of the members, not a copy: writing through animating changes lerpBegin, lerp or
// lerpExpert itself. An unknown mode gives null pointers throughout, so callers test buttons
// before using the rest.
ParkingModeLevelSelectionUI::Row ParkingModeLevelSelectionUI::row(int mode) {
    switch (mode) {
        case 0:
            return {&levelsBeginner, horizontalScrollBeginner, demoImageBegin, &lerpBegin};
        case 1:
            return {&levels, horizontalScroll, demoImage, &lerp};
        case 2:
            return {&levelsExpert, horizontalScrollExpert, demoImageExpert, &lerpExpert};
        default:
            return {nullptr, nullptr, nullptr, nullptr};
    }
}

void ParkingModeLevelSelectionUI::onEnable() {
    if (UIManager::instance()) ModeRules::setGarageFarClip(1);
    modeValue = rt().prefs().getInt(PrefKeys::Mode);
    Row r = row(modeValue);
    if (r.buttons) {
        clearedLevels = ModeRules::clearedOfMode(rt().prefs(), modeValue);
        layoutRow(r);
    }
    if (auto* rv = RemoteValues::Instance) {
        rv->Hide_LoadingScreen_SquareBanner_Ad();
        rv->Show_LevelSelection_Banner_Ad();
    }
}

// Needs modeValue and clearedLevels to be set already. rowLooks has to deliver one look per
// button, as both are read with the same index.
void ParkingModeLevelSelectionUI::layoutRow(Row r) {
    const int length = static_cast<int>(r.buttons->size());
    const std::vector<ModeRules::Look> looks = ModeRules::rowLooks(clearedLevels, length);
    for (int i = 0; i < length; ++i)
        setLook((*r.buttons)[i], looks[i], ModeRules::levelStars(rt().prefs(), modeValue, i));
    if (clearedLevels > length)
        spdlog::warn(
            "[modes] mode {} cleared count {} is beyond its {} levels; row left as laid out",
            modeValue, clearedLevels, length);
    if (ModeRules::rowScrolls(clearedLevels, length)) LerpToLevel();
}

// Stopping the running routine first keeps two scrolls from working on the same row.
void ParkingModeLevelSelectionUI::LerpToLevel() {
    rt().routines.stopAll(this);
    Row r = row(modeValue);
    if (!r.buttons) return;
    // The count of won levels doubles as the zero-based index of the next one: with 7 cleared, the
    // target is button 7, the eighth. When every level is won the index equals the row's size and
    // there is nothing to scroll to.
    const int c = static_cast<int>(clearedLevels);
    if (c < 0 || c >= static_cast<int>(r.buttons->size())) return;
    ParkingModeMissionUI* m = missionOf((*r.buttons)[c]);
    rt().routines.start(this, "scroll", scrollRoutine(r, m ? m->lerpAmount : 0.0f));
}

// The row is taken by value so that the coroutine keeps its own copy across the wait;
// LerpToLevel's local is gone by then. The animating pointer must not be null, which LerpToLevel
// ensures by checking buttons.
Routine ParkingModeLevelSelectionUI::scrollRoutine(Row r, float target) {
    // The row cannot be dragged while it scrolls by itself.
    Scrollbar* bar = r.scroll;
    if (bar) bar->interactable = false;
    *r.animating = true;
    if (r.carrier) {
        TweenSpec spec;
        spec.duration = kScrollTime;
        rt().tweens.fillTo(this, "scrollFill", r.carrier, target, spec);
    }
    // The hold of 1.1 s outlasts the 1.0 s tween, which leaves fixedUpdate time to copy the final
    // fill before the flag drops.
    co_await WaitSeconds{kScrollHold};
    *r.animating = false;
    if (bar) bar->interactable = true;
}

void ParkingModeLevelSelectionUI::fixedUpdate() {
    // Limited to modes 0 to 2, for which row always supplies an animating flag, so it can be read
    // without a null test.
    for (int m = 0; m < 3; ++m) {
        Row r = row(m);
        if (*r.animating && r.scroll && r.carrier) r.scroll->setValue(r.carrier->fillAmount);
    }
}

void ParkingModeLevelSelectionUI::SelectLevel(int level) {
    if (level < 0 || level >= kLevelsPerMode) {
        // Only the row's buttons call this, with 0 to 24.
        spdlog::warn("[modes] no level {} to select in mode {}", level, modeValue);
        return;
    }
    Shell::click();
    Prefs& p = rt().prefs();
    if (const PrefKeys::ModeKeys* keys = PrefKeys::modeKeys(modeValue)) {
        // The key keeps the zero-based level, while the log call gets it counted from one: button
        // 0 is logged as level 1.
        p.setFloat(keys->levelIndex, static_cast<float>(level));
        if (auto* rv = RemoteValues::Instance)
            rv->LogModeNSelectedLevel(std::to_string(modeValue), level + 1);
    }
    if (auto* rv = RemoteValues::Instance) {
        rv->LevelSelection_Interstitial_Ad();
        rv->Hide_LevelSelection_Banner_Ad();
        rv->Show_LoadingScreen_SquareBanner_Ad();
    }
    // Mode 0 plays each level in the one scene "Beginner"; other modes look their scene up by
    // index. An empty name ends the call without loading.
    const std::string scene = modeValue == 0 ? "Beginner" : levelSceneByIndex(level);
    if (scene.empty()) return;
    if (auto* lp = LoadingPanel::instance())
        lp->LoadScene(scene);
    else
        rt().loadScene(scene);
}

void ParkingModeLevelSelectionUI::Back() {
    if (auto* rv = RemoteValues::Instance) {
        rv->Back_LevelToMode_Interstitial_Ad();
        rv->Hide_LevelSelection_Banner_Ad();
        rv->Show_ModeSelection_Banner_Ad();
    }
    // The flags go down before the bars are set to 0, otherwise fixedUpdate could copy a carrier's
    // fill over the reset. The tween itself is not stopped here, but it no longer reaches the bar.
    lerpBegin = lerp = lerpExpert = false;
    for (Scrollbar* s : {horizontalScrollBeginner, horizontalScroll, horizontalScrollExpert})
        if (s) {
            s->setValue(0);
            // Restored by hand, because a scroll stopped by stopAll below does not get to its own
            // closing lines.
            s->interactable = true;
        }
    rt().routines.stopAll(this);
    Shell::click();
    UIManager* ui = UIManager::instance();
    if (!ui) return;
    Shell::show(ui->ModePanel, true);
    Shell::show(ui->lessonPanel, false);
}
