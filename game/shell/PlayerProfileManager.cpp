/*
 * Fills the profile panel and stores what the player settles on. The First flag steers awake: once
 * it is set the stored profile goes straight into the widgets, and before that openPanel is
 * scheduled after a short delay. The arrows only move currentAvatarId and swap the picture, while
 * a flag pick is stored at once. okay stores the name and avatar, refreshes the profile bar, sets
 * First and hides the panel.
 */
#include "game/shell/PlayerProfileManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ProfileText.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/UIManager.hpp"

namespace {
// An index outside the list and an empty slot both give null, so callers cannot tell them apart.
Object* at(const std::vector<Object*>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : nullptr;
}

// Sets every row, so at most one tick remains; an id outside the list leaves none. Rows without
// children are skipped.
void tickOnly(const std::vector<Object*>& flags, int id) {
    for (int k = 0; k < static_cast<int>(flags.size()); ++k)
        if (flags[k] && flags[k]->childCount() > 0) flags[k]->child(0)->setActive(k == id);
}

// An id outside the list hides every entry.
void showOnly(const std::vector<Object*>& list, int id) {
    for (int k = 0; k < static_cast<int>(list.size()); ++k) Shell::show(list[k], k == id);
}
}  // namespace

void PlayerProfileManager::awake() {
    Prefs& p = rt().prefs();
    if (p.getInt(PrefKeys::First) != 0) {
        if (playerNameText)
            playerNameText->text = ProfileText::upper(p.getString(PrefKeys::PlayerName));
        tickOnly(flags, p.getInt(PrefKeys::SelectedFlagID));
        showOnly(avatarImages, p.getInt(PrefKeys::playerIconID));
    } else {
        rt().scheduler.invoke(this, "openPanel", kOpenDelay, [this] { openPanel(); });
    }
}

void PlayerProfileManager::describe(Describe& d) {
    d.field("avatarImages", avatarImages);
    d.field("leftButton", leftButton);
    d.field("rightButton", rightButton);
    d.field("playerNameText", playerNameText);
    d.field("flags", flags);
    d.field("avatarsProfileBar", avatarsProfileBar);
    d.field("avatarNameProfileBarTxt", avatarNameProfileBarTxt);
    d.field("currentAvatarId", currentAvatarId);
    d.op("leftBtnFun", [this] { leftBtnFun(); });
    d.op("rightBtnFun", [this] { rightBtnFun(); });
    d.op("checkLeftRightButton", [this] { checkLeftRightButton(); });
    d.opInt("BtnOnSelectCountry", [this](int id) { BtnOnSelectCountry(id); });
    d.op("okay", [this] { okay(); });
}

void PlayerProfileManager::openPanel() {
    Prefs& p = rt().prefs();
    // Without a UIManager the panel is not shown, but the labels, ticks and pictures are still
    // filled in.
    if (auto* ui = UIManager::instance()) Shell::show(ui->playerProfilePanel, true);
    if (playerNameText) {
        playerNameText->text = p.getString(PrefKeys::PlayerName);
        playerNameText->text = ProfileText::upper("Jessie");
        if (avatarNameProfileBarTxt) avatarNameProfileBarTxt->text = playerNameText->text;
    }
    tickOnly(flags, p.getInt(PrefKeys::SelectedFlagID));
    showOnly(avatarImages, p.getInt(PrefKeys::playerIconID));
    showOnly(avatarsProfileBar, p.getInt(PrefKeys::playerIconID));
}

// The old picture must be hidden before the index moves, since the index is the only record of
// which one to hide. From 2 it hides picture 2, moves to 1, refreshes the arrows and shows picture
// 1. Nothing is stored until okay.
void PlayerProfileManager::leftBtnFun() {
    // The buttons are held off at the ends; a direct call there changes nothing either.
    if (currentAvatarId <= 0) return;
    Shell::show(at(avatarImages, currentAvatarId), false);
    --currentAvatarId;
    checkLeftRightButton();
    Shell::show(at(avatarImages, currentAvatarId), true);
    Shell::click();
}

// The end follows the number of pictures: with five, index 4 is the last and a further call
// returns at once. An empty list returns as well.
void PlayerProfileManager::rightBtnFun() {
    if (currentAvatarId + 1 >= static_cast<int>(avatarImages.size())) return;
    Shell::show(at(avatarImages, currentAvatarId), false);
    ++currentAvatarId;
    checkLeftRightButton();
    Shell::show(at(avatarImages, currentAvatarId), true);
    Shell::click();
}

void PlayerProfileManager::checkLeftRightButton() {
    if (leftButton) leftButton->interactable = currentAvatarId > 0;
    if (rightButton)
        rightButton->interactable = currentAvatarId + 1 != static_cast<int>(avatarImages.size());
}

// Stored straight away, so the pick stays even if okay is never pressed.
void PlayerProfileManager::BtnOnSelectCountry(int id) {
    if (id < 0 || id >= static_cast<int>(flags.size())) return;
    tickOnly(flags, id);
    rt().prefs().setInt(PrefKeys::SelectedFlagID, id);
}

void PlayerProfileManager::okay() {
    Prefs& p = rt().prefs();
    // The name is taken from the label, and without a label an empty name is stored.
    p.setString(PrefKeys::PlayerName, playerNameText ? playerNameText->text : std::string());
    p.setInt(PrefKeys::playerIconID, currentAvatarId);
    // The profile bar is filled from the store, so this has to follow the writes above. The stored
    // name keeps its case; only the display is put in capitals.
    if (avatarNameProfileBarTxt)
        avatarNameProfileBarTxt->text = ProfileText::upper(p.getString(PrefKeys::PlayerName));
    showOnly(avatarsProfileBar, p.getInt(PrefKeys::playerIconID));
    // From here on awake takes its stored-profile branch and no longer schedules the panel.
    p.setInt(PrefKeys::First, 1);
    Shell::click();
    if (auto* ui = UIManager::instance()) Shell::show(ui->playerProfilePanel, false);
}
