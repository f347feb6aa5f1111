/*
 * Runs the profile dialog by moving name, avatar and flag between the preference store and the
 * widgets. Enabling the component reloads the stored choices and either opens the dialog or starts
 * the camera animation, depending on ProfileSubmit. Browsing, flag picks and typing write to the
 * store as they happen, so the accept methods mainly close the dialog and set ProfileSubmit to 1.
 * The browse step works on selectedAvatarID, which onEnable loads, so onEnable has to run before
 * the first step.
 */
#include "game/shell/PlayerProfileCustomizationScreen.hpp"

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Owned.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ProfileText.hpp"
#include "game/shell/ShellHelpers.hpp"

namespace {
// Gives a pointer into the list instead of a copy, or null when i is outside it: with five entries
// 0 to 4 are found, -1 and 5 are not. The pointer holds only while the list is unchanged.
const std::string* at(const std::vector<std::string>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[i] : nullptr;
}

// An id without a picture leaves the present sprite in place instead of blanking it.
void setSprite(Image* im, const std::vector<std::string>& sprites, int i) {
    if (!im) return;
    if (const std::string* s = at(sprites, i)) im->sprite = *s;
}
}  // namespace

// Row i takes its picture and label from entry i of CountryFlags and countryNames, so the three
// lists must share one order. Where a list is shorter than flagHolder, the remaining rows keep
// what the layout gave them.
void PlayerProfileCustomizationScreen::awake() {
    for (int i = 0; i < static_cast<int>(flagHolder.size()); ++i) {
        Object* entry = flagHolder[i];
        if (!entry) continue;
        if (Object* pic = entry->child(2))
            if (auto* im = pic->get<Image>(); im && at(CountryFlags, i))
                im->sprite = CountryFlags[i];
        if (Object* label = entry->child(3))
            if (auto* t = label->get<Text>(); t && at(countryNames, i)) t->text = countryNames[i];
    }
    // The callback ignores the text it is handed; OnTextWrite reads the field itself. Each run of
    // awake adds another listener.
    if (playerNameIF)
        playerNameIF->onValueChanged.push_back(
            ownedBy(this, [this](const std::string&) { OnTextWrite(); }));
}

// ProfileSubmit 0 opens the dialog and 1 starts the camera; any other value does neither.
void PlayerProfileCustomizationScreen::onEnable() {
    Prefs& p = rt().prefs();
    if (p.getInt(PrefKeys::ProfileSubmit) == 0)
        Shell::show(ProfileDialoge, true);
    else if (p.getInt(PrefKeys::ProfileSubmit) == 1)
        startCamera();
    selectedAvatarID = p.getInt(PrefKeys::playerIconID);
    // Only the two ends need handling here: at the last avatar next goes dead and previous live,
    // and at 0 it is the other way round.
    if (selectedAvatarID == kLastAvatar) {
        setBrowseButton(1, false);
        setBrowseButton(0, true);
    }
    if (selectedAvatarID == 0) {
        setBrowseButton(0, false);
        setBrowseButton(1, true);
    }
    setSprite(pPlayerIcon, playerIcon, p.getInt(PrefKeys::playerIconID));
    tickFlag(p.getInt(PrefKeys::SelectedFlagID));
    // The label starts from the default, not the stored name, and AcceptProfileCustom falls back
    // on this label when nothing was typed.
    if (PlayerName) PlayerName->text = kDefaultName;
    showOutsideProfile();
}

void PlayerProfileCustomizationScreen::describe(Describe& d) {
    d.field("CameraObj", CameraObj);
    d.field("playerNameIF", playerNameIF);
    d.field("PlayerName", PlayerName);
    d.field("pPlayerIcon", pPlayerIcon);
    d.field("selectedAvatarID", selectedAvatarID);
    d.field("orgProfileBtnHandlers", orgProfileBtnHandlers);
    d.field("flagHolder", flagHolder);
    d.field("AcceptBtn", AcceptBtn);
    d.field("CheckBtn", CheckBtn);
    d.field("ProfileDialoge", ProfileDialoge);
    d.field("DailyReward", DailyReward);
    d.field("PlayerNameTxt", PlayerNameTxt);
    d.field("SelectedFlag", SelectedFlag);
    d.field("selectedAvatar", selectedAvatar);
    d.op("ShowScreen", [this] { ShowScreen(); });
    d.op("OpenProfile", [this] { OpenProfile(); });
    d.opInt("SetPlayerAvatar", [this](int t) { SetPlayerAvatar(t); });
    d.opInt("BtnOnSelectCountry", [this](int id) { BtnOnSelectCountry(id); });
    d.op("checkFunc", [this] { checkFunc(); });
    d.op("OnTextWrite", [this] { OnTextWrite(); });
    d.op("AcceptProfile", [this] { AcceptProfile(); });
    d.op("AcceptProfileCustom", [this] { AcceptProfileCustom(); });
    d.op("ShowRewardPanel", [this] { ShowRewardPanel(); });
    d.op("VisitWeb", [this] { VisitWeb(); });
}

// Visits every row, so the old tick goes off in the same pass that sets the new one. An id outside
// the list clears all ticks.
void PlayerProfileCustomizationScreen::tickFlag(int id) {
    for (int k = 0; k < static_cast<int>(flagHolder.size()); ++k)
        if (flagHolder[k] && flagHolder[k]->childCount() > 0)
            flagHolder[k]->child(0)->setActive(k == id);
}

// which must be 0 for previous or 1 for next. A missing entry or one without a Button is skipped.
void PlayerProfileCustomizationScreen::setBrowseButton(int which, bool on) {
    if (which >= static_cast<int>(orgProfileBtnHandlers.size()) || !orgProfileBtnHandlers[which])
        return;
    if (auto* b = orgProfileBtnHandlers[which]->get<Button>()) b->interactable = on;
}

void PlayerProfileCustomizationScreen::startCamera() {
    if (!CameraObj) return;
    if (auto* a = CameraObj->get<Animator>()) a->play(cameraState);
}

// Reads the store and not the dialog's widgets, so new values must be stored before this is
// called.
void PlayerProfileCustomizationScreen::showOutsideProfile() {
    Prefs& p = rt().prefs();
    if (PlayerNameTxt) PlayerNameTxt->text = p.getString(PrefKeys::PlayerName);
    setSprite(SelectedFlag, CountryFlags, p.getInt(PrefKeys::SelectedFlagID));
    setSprite(selectedAvatar, playerIcon, p.getInt(PrefKeys::playerIconID));
}

// Switching off first lets an object that is already active go through onEnable again, which
// reloads the stored choices.
void PlayerProfileCustomizationScreen::ShowScreen() {
    obj().setActive(false);
    obj().setActive(true);
}

// Unlike onEnable, this opens the dialog whatever ProfileSubmit says and puts the stored name in
// the label.
void PlayerProfileCustomizationScreen::OpenProfile() {
    Prefs& p = rt().prefs();
    setSprite(pPlayerIcon, playerIcon, p.getInt(PrefKeys::playerIconID));
    tickFlag(p.getInt(PrefKeys::SelectedFlagID));
    if (PlayerName) PlayerName->text = p.getString(PrefKeys::PlayerName);
    Shell::show(ProfileDialoge, true);
}

// Type 1 steps forward, 0 steps back, and any other value leaves before anything is shown or
// stored. From avatar 3 with type 1, next is disabled, the id becomes 4, previous is enabled, and
// picture 4 is shown and stored.
void PlayerProfileCustomizationScreen::SetPlayerAvatar(int type) {
    // The browse buttons are held off at the ends; a call there changes nothing either.
    if (type == 1) {
        if (selectedAvatarID >= kLastAvatar) return;
        // Tested before the increment, so it compares with the id one below the end. Moving it
        // after the increment would disable the button a step too early.
        if (selectedAvatarID == kLastAvatar - 1) setBrowseButton(1, false);
        ++selectedAvatarID;
        setBrowseButton(0, true);
    } else if (type == 0) {
        if (selectedAvatarID <= 0) return;
        if (selectedAvatarID == 1) setBrowseButton(0, false);
        --selectedAvatarID;
        setBrowseButton(1, true);
    } else {
        return;
    }
    setSprite(pPlayerIcon, playerIcon, selectedAvatarID);
    rt().prefs().setInt(PrefKeys::playerIconID, selectedAvatarID);
}

// The range comes from the rows in flagHolder, so an id without a row is never stored.
void PlayerProfileCustomizationScreen::BtnOnSelectCountry(int id) {
    if (id < 0 || id >= static_cast<int>(flagHolder.size())) return;
    tickFlag(id);
    rt().prefs().setInt(PrefKeys::SelectedFlagID, id);
}

void PlayerProfileCustomizationScreen::OnTextWrite() {
    if (playerNameIF) rt().prefs().setString(PrefKeys::PlayerName, playerNameIF->text);
}

// The order of the tests matters: the child is fetched only once the box is known to exist and to
// have one.
bool PlayerProfileCustomizationScreen::tickShowing() const {
    return CheckBtn && CheckBtn->childCount() > 0 && CheckBtn->child(0)->activeSelf();
}

// showing is the state before the flip, so its negation is the new state for both the tick and the
// Accept button, which keeps them in step.
void PlayerProfileCustomizationScreen::checkFunc() {
    if (!CheckBtn || CheckBtn->childCount() == 0) return;
    bool showing = tickShowing();
    CheckBtn->child(0)->setActive(!showing);
    if (AcceptBtn) AcceptBtn->interactable = !showing;
}

// Refuses silently, with the dialog left open, unless a flag other than id 0 is stored, a name is
// typed and the box is ticked. The name is not written here because OnTextWrite has already stored
// it.
void PlayerProfileCustomizationScreen::AcceptProfile() {
    Prefs& p = rt().prefs();
    bool nameGiven = playerNameIF && !playerNameIF->text.empty();
    if (p.getInt(PrefKeys::SelectedFlagID) == 0 || !nameGiven || !tickShowing()) return;
    Shell::show(ProfileDialoge, false);
    p.setInt(PrefKeys::ProfileSubmit, 1);
}

void PlayerProfileCustomizationScreen::AcceptProfileCustom() {
    Prefs& p = rt().prefs();
    std::string typed = playerNameIF ? playerNameIF->text : std::string();
    std::string label = PlayerName ? PlayerName->text : std::string(kDefaultName);
    // Typed text wins over the label: "Anna" is stored as "ANNA", while an empty field stores the
    // label in capitals. This replaces the raw text that OnTextWrite stored.
    p.setString(PrefKeys::PlayerName, ProfileText::upper(typed.empty() ? label : typed));
    Shell::show(ProfileDialoge, false);
    // Must be read before the flag is set below, or the first acceptance would never start the
    // camera.
    if (p.getInt(PrefKeys::ProfileSubmit) == 0) startCamera();
    p.setInt(PrefKeys::ProfileSubmit, 1);
    showOutsideProfile();
}

void PlayerProfileCustomizationScreen::ShowRewardPanel() {
    Shell::show(DailyReward, true);
}

void PlayerProfileCustomizationScreen::VisitWeb() {
    Shell::openSettingAddress("termsUrl");
}
