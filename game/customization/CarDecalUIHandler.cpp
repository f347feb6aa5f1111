/*
 * Drives the decal palette from the stored choices: carId names the vehicle and colorId the decal
 * being looked at, which need not be the equipped one. selectColor equips an owned decal or offers
 * a way to get a locked one, and passes either to CarDecalManager to be shown. Buying and the
 * video reward both end in fit(), which stores ownership and choice and then redraws the marks.
 * Both are read back from the preferences under carId, so carId must be current before marks are
 * drawn.
 */
#include "game/customization/CarDecalUIHandler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/customization/CarDecalManager.hpp"
#include "game/customization/CustomKeys.hpp"
#include "game/customization/ShownVehicle.hpp"
#include "game/garage/VehicleSelection.hpp"
#include "game/garage/VehicleSelectionAudioManager.hpp"
#include "game/results/RewardOnce.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/UIManager.hpp"
#include "game/shell/Wallet.hpp"

namespace {
constexpr PartKind kDecal = PartKind::Paint;  // decals share the paint's keys

void show(Object* o, bool on) {
    if (o) o->setActive(on);
}
// Null in gives null out, and show() accepts null, so callers need no check for an empty button
// slot.
Object* childOf(Object* o, int i) {
    return o ? o->child(i) : nullptr;
}
}  // namespace

CarDecalUIHandler* CarDecalUIHandler::instance() {
    return firstInstance<CarDecalUIHandler>();
}

void CarDecalUIHandler::awake() {
    claimFirstInstance(this);
    CustomKeys::grantFirstItem(rt().prefs(), kDecal, vehicleCount);
}
void CarDecalUIHandler::onDestroy() {
    releaseFirstInstance(this);
}

void CarDecalUIHandler::onEnable() {
    // The vehicle index is refreshed first, since the stock tint and the equipped lookup below
    // both depend on it.
    shownVehicle(&carId);
    tintStockButton();
    colorId = CustomKeys::equippedItem(rt().prefs(), kDecal, carId);
    rt().scheduler.invoke(this, "checkColorStatus", 0.1f, [this] { checkColorStatus(); });
    CheckLeftRightButtons();
}

void CarDecalUIHandler::tintStockButton() {
    auto* m = CarDecalManager::instance();
    Object* b = colorButtons.empty() ? nullptr : colorButtons[0];
    // A vehicle without an entry in the stock colours leaves the button's colour as it was.
    if (!m || !b || carId < 0 || carId >= static_cast<int>(m->stockCarColors.size())) return;
    if (Image* im = b->get<Image>()) im->color = m->stockCarColors[carId];
}

// Works in two passes: the first clears highlight and tick and sets the locks by ownership, the
// second puts highlight and tick on the equipped decal and hides its locks.
void CarDecalUIHandler::markButtons(bool lockedMarksToo) {
    Prefs& p = rt().prefs();
    for (int i = 0; i < static_cast<int>(colorButtons.size()); ++i) {
        Object* b = colorButtons[i];
        const bool owned = CustomKeys::owned(p, kDecal, carId, i);
        // Without lockedMarksToo, locked buttons are passed over and keep whatever marks they
        // already show.
        if (!lockedMarksToo && !owned) continue;
        show(childOf(b, 0), false);
        show(childOf(b, 1), false);
        show(childOf(b, 2), !owned);
        show(childOf(b, 3), !owned);
    }
    const int sel = CustomKeys::equippedItem(p, kDecal, carId);
    if (sel < 0 || sel >= static_cast<int>(colorButtons.size())) return;
    Object* b = colorButtons[sel];
    show(childOf(b, 0), true);
    show(childOf(b, 1), true);
    show(childOf(b, 2), false);
    show(childOf(b, 3), false);
}

void CarDecalUIHandler::updateColorPalleteUI() {
    shownVehicle(&carId);
    tintStockButton();
    colorId = CustomKeys::equippedItem(rt().prefs(), kDecal, carId);
    markButtons(true);
    CheckLeftRightButtons();
}

void CarDecalUIHandler::checkColorStatus() {
    markButtons(false);
}

void CarDecalUIHandler::showPlay(bool on) {
    if (auto* vs = VehicleSelection::instance()) show(vs->playButton, on);
}

void CarDecalUIHandler::selectColor(int id) {
    if (colorButtons.empty()) return;
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
    // With 12 buttons an id of 20 becomes 11. The empty list is turned away above because clamp
    // needs an upper bound that is not below the lower one.
    colorId = std::clamp(id, 0, static_cast<int>(colorButtons.size()) - 1);
    Prefs& p = rt().prefs();
    if (CustomKeys::owned(p, kDecal, carId, colorId)) {
        if (colorId != CustomKeys::equippedItem(p, kDecal, carId)) {
            p.setInt(CustomKeys::equipped(kDecal, carId), colorId);
            checkColorStatus();
        }
        showPlay(true);
        show(buyWithCoinsButton, false);
        show(buyWithVideoButton, false);
    } else {
        // Decal 3 is still offered for coins, decal 4 is the first offered for a video.
        const bool video = colorId > kLastCoinDecal;
        show(buyWithVideoButton, video);
        show(buyWithCoinsButton, !video);
        // No driving off with a decal that is only being looked at.
        showPlay(false);
    }
    // The highlight follows the tapped decal even when it is locked; the fitted tick stays with
    // the equipped one.
    for (int i = 0; i < static_cast<int>(colorButtons.size()); ++i)
        show(childOf(colorButtons[i], 0), i == colorId);
    resetColorSlider();
    if (auto* m = CarDecalManager::instance()) m->ChangeColor(colorId);
    CheckLeftRightButtons();
}

void CarDecalUIHandler::leftClick() {
    if (colorId <= 0) return;
    // Invokes the neighbour's own button rather than calling selectColor, so a step by arrow runs
    // whatever a tap on that button runs.
    if (Button* b = colorButtons[colorId - 1]->get<Button>()) b->invoke();
}
void CarDecalUIHandler::rightClick() {
    if (colorId + 1 >= static_cast<int>(colorButtons.size())) return;
    if (Button* b = colorButtons[colorId + 1]->get<Button>()) b->invoke();
}

void CarDecalUIHandler::resetColorSlider() {
    Scrollbar* sb = horizontalScroll ? horizontalScroll->get<Scrollbar>() : nullptr;
    if (!sb) return;
    // Maps the decal to one of three strip positions: decal 4 gives 0, decal 6 gives 0.67 and
    // decal 9 gives 1.
    float target = colorId <= 4 ? 0.0f : colorId <= 8 ? 0.67f : 1.0f;
    // A strip already at 0.67 or 1 is left alone, while a move to 0 is started every time.
    if (target != 0 && std::abs(sb->value - target) < 1e-4f) return;
    TweenSpec spec;
    spec.duration = 0.35f;
    // Stops a slide still under way, so that two of them never pull the scrollbar to different
    // places.
    rt().tweens.cancel(this, "strip");
    rt().tweens.floatTo(this, "strip", sb->value, target, spec, [sb](float v) { sb->setValue(v); });
}

void CarDecalUIHandler::fit(int id) {
    Prefs& p = rt().prefs();
    // Ownership must be stored before checkColorStatus runs, because that pass skips locked
    // buttons and would leave the marks of this one uncleared.
    p.setInt(CustomKeys::unlocked(kDecal, carId, id), 1);
    p.setInt(CustomKeys::equipped(kDecal, carId), id);
    checkColorStatus();
    showPlay(true);
}

void CarDecalUIHandler::Buy() {
    if (auto* sounds = VehicleSelectionAudioManager::instance())
        sounds->Click(sounds->colorChangeAudioClip);
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
    // The decal is fitted only if spend() returns true; otherwise the not-enough panel opens, if
    // there is one.
    if (Wallet::spend(rt().prefs(), kCoinPrice)) {
        updateEarning();
        show(buyWithCoinsButton, false);
        fit(colorId);
    } else if (auto* ui = UIManager::instance(); ui && ui->notEnoughPanel) {
        ui->notEnoughPanel->setActive(true);
    }
    updateEarning();
}

void CarDecalUIHandler::watchVideoToUnlockDecal() {
    // Nothing is unlocked here: fitting waits until the reward callback runs
    // afterDecalVideoWatched.
    if (!rt().device().online()) return;
    if (auto* rv = RemoteValues::Instance)
        rv->Show_Rewarded_Video(rewardOnce(this, &CarDecalUIHandler::afterDecalVideoWatched));
}

void CarDecalUIHandler::afterDecalVideoWatched() {
    show(buyWithCoinsButton, false);
    show(buyWithVideoButton, false);
    fit(colorId);
}

void CarDecalUIHandler::CheckLeftRightButtons() {
    // The arrows use the same limits as leftClick and rightClick: with 8 buttons, left is off at
    // decal 0 and right is off at decal 7.
    if (Button* b = leftButton ? leftButton->get<Button>() : nullptr) b->interactable = colorId > 0;
    if (Button* b = rightButton ? rightButton->get<Button>() : nullptr)
        b->interactable = colorId < static_cast<int>(colorButtons.size()) - 1;
}

void CarDecalUIHandler::updateEarning() {
    if (auto* ui = UIManager::instance()) ui->updateEarning();
}

void CarDecalUIHandler::describe(Describe& d) {
    d.field("carId", carId);
    d.field("colorId", colorId);
    d.field("colorButtons", colorButtons);
    d.field("leftButton", leftButton);
    d.field("rightButton", rightButton);
    d.field("buyWithCoinsButton", buyWithCoinsButton);
    d.field("buyWithVideoButton", buyWithVideoButton);
    d.field("horizontalScroll", horizontalScroll);
    d.opInt("selectColor", [this](int i) { selectColor(i); });
    d.op("leftClick", [this] { leftClick(); });
    d.op("rightClick", [this] { rightClick(); });
    d.op("Buy", [this] { Buy(); });
    d.op("watchVideoToUnlockDecal", [this] { watchVideoToUnlockDecal(); });
    d.op("checkColorStatus", [this] { checkColorStatus(); });
    d.op("updateColorPalleteUI", [this] { updateColorPalleteUI(); });
    d.op("resetColorSlider", [this] { resetColorSlider(); });
    d.op("CheckLeftRightButtons", [this] { CheckLeftRightButtons(); });
    d.op("updateEarning", [this] { updateEarning(); });
}
