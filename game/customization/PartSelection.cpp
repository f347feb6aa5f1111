/*
 * Runs a garage panel from opening to closing. onEnable takes the shown vehicle and its fitted
 * item, and the arrows or item buttons then move itemId and go through showItem, which refreshes
 * the buttons and previews the item. Equip and Buy write the preferences for itemId; leaving calls
 * restoreFitted, so a preview that was not fitted disappears. itemId is the item being looked at,
 * while fitted() always reads the stored one, and the two differ during a preview.
 */
#include "game/customization/PartSelection.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/customization/PartManager.hpp"
#include "game/customization/ShownVehicle.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/UIManager.hpp"
#include "game/shell/Wallet.hpp"

namespace {
constexpr float kStripTime = 0.35f;
// Slightly longer than the strip's tween, so fixedUpdate is still copying when the tween reaches
// its end value.
constexpr float kStripHold = 0.36f;
constexpr float kStatusDelay = 0.4f;

void show(Object* o, bool on) {
    if (o) o->setActive(on);
}
float fillOf(Object* o) {
    Image* im = o ? o->get<Image>() : nullptr;
    return im ? im->fillAmount : 0.0f;
}
void setInteractable(Object* o, bool on) {
    if (Button* b = o ? o->get<Button>() : nullptr) b->interactable = on;
}
}  // namespace

bool PartSelection::isOwned(int item) const {
    return CustomKeys::owned(rt().prefs(), style.kind, carId, item);
}
int PartSelection::fitted() const {
    return CustomKeys::equippedItem(rt().prefs(), style.kind, carId);
}

void PartSelection::awake() {
    // Covers all vehicles, not just the shown one, so vehicleCount must be set before this runs;
    // at 0 nothing is granted.
    CustomKeys::grantFirstItem(rt().prefs(), style.kind, vehicleCount);
}

void PartSelection::onEnable() {
    // This comes first because the ownership and fitted keys are built from carId.
    shownVehicle(&carId);
    const int stored = fitted();
    if (stored < 0 || stored >= itemCount())
        spdlog::warn("[customization] {}: vehicle {} has item {} fitted, beyond its {} items",
                     typeName(), carId, stored, itemCount());
    // A stored item 7 in a list of 5 opens the panel on item 4, while the preference keeps its 7.
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs its bounds in
    // order.
    itemId = std::clamp(stored, 0, std::max(itemCount() - 1, 0));
    showPrice(false);
    show(buyButton, false);
    show(equipButton, false);
    show(installed, true);
    opened();
    checkUnlockStatus();
    if (style.delayedStatus) {
        // A mark still waiting from an earlier opening is dropped, so only one is pending.
        rt().scheduler.cancel(this, "checkColorStatus");
        rt().scheduler.invoke(this, "checkColorStatus", kStatusDelay, [this] { showFittedMark(); });
    } else {
        showFittedMark();
    }
    CheckLeftRightButtons();
    // With a step of 0.25, item 3 fills the indicator to 0.75.
    if (style.positionSlider && slider)
        if (Image* im = slider->get<Image>()) im->fillAmount = val * itemId;
    updateEarning();
}

void PartSelection::onDisable() {
    // Otherwise a delayed mark could still be drawn after the panel has closed.
    rt().scheduler.cancel(this, "checkColorStatus");
    // Going with its scene: the vehicles may already be gone, and there is nothing to restore.
    if (obj().pendingDestroy()) return;
    restoreFitted();
}

void PartSelection::update() {
    // The arrow-only panels keep their arrows honest every frame.
    if (style.positionSlider)
        CheckLeftRightButtons();
    else
        Component::update();
}

// The tween moves the slider image's fill, and this copies that value to the scrollbar while lerp
// is set. Outside that time the scrollbar is left alone, so it can be moved by other means.
void PartSelection::fixedUpdate() {
    if (!lerp || !horizontalScroll) return;
    if (auto* sb = horizontalScroll->get<Scrollbar>()) sb->setValue(fillOf(slider));
}

void PartSelection::leftClick() {
    itemId = std::max(itemId - 1, 0);
    showItem(true);
}
void PartSelection::rightClick() {
    itemId = std::min(itemId + 1, std::max(itemCount() - 1, 0));
    showItem(true);
}
void PartSelection::selectItem(int index) {
    itemId = std::clamp(index, 0, std::max(itemCount() - 1, 0));
    showItem(!style.stripOnArrowsOnly);
}

// Brings the panel in line with itemId. An owned item shows either the installed mark or the equip
// button, depending on whether it is the fitted one; an item not owned shows its price and the buy
// button. The preview is drawn last and stores nothing.
void PartSelection::showItem(bool scroll) {
    CheckLeftRightButtons();
    markButtons(itemId);
    play(style.changeClip);
    if (isOwned(itemId)) {
        const bool isFitted = itemId == fitted();
        show(equipButton, !isFitted);
        show(installed, isFitted);
        showPrice(false);
        show(buyButton, false);
    } else {
        if (Text* t = priceLabel ? priceLabel->get<Text>() : nullptr)
            t->text = std::to_string(prices[itemId]);
        showPrice(true);
        show(buyButton, true);
        show(installed, false);
        show(equipButton, false);
    }
    if (scroll) scrollStrip();
    if (style.positionSlider && slider)
        if (Image* im = slider->get<Image>()) im->fillAmount = val * itemId;
    preview(itemId);
}

void PartSelection::scrollStrip() {
    float target = 0;
    switch (style.strip) {
        case Strip::None:
            return;
        case Strip::Halves:
        case Strip::HalvesAlways:
            // Items 0 to 4 sit at the start of the strip, and item 5 onwards moves it to the end.
            target = itemId >= 5 ? 1.0f : 0.0f;
            break;
        case Strip::Thirds:
            // Items 0 to 4 give 0, items 5 to 8 give 0.67 and item 9 onwards gives 1.
            target = itemId <= 4 ? 0.0f : itemId <= 8 ? 0.67f : 1.0f;
            break;
    }
    // Avoids restarting the tween when the strip is already in place. A target of 0 never counts
    // as in place, so going to the start always runs, and HalvesAlways runs for each target.
    const bool already = target != 0 && std::abs(fillOf(slider) - target) < 1e-4f;
    if (style.strip != Strip::HalvesAlways && already) return;
    Lerp(target);
}

void PartSelection::Lerp(float amount) {
    lerp = true;
    rt().tweens.cancel(this, "strip");
    // The earlier end timer must go too. If a second move began 0.2 s after the first, the old
    // timer would clear lerp at 0.36 s and the scrollbar would stop following a tween that lasts
    // until 0.55 s.
    rt().scheduler.cancel(this, "lerpEnd");
    if (Image* im = slider ? slider->get<Image>() : nullptr) {
        TweenSpec spec;
        spec.duration = kStripTime;
        rt().tweens.fillTo(this, "strip", im, amount, spec);
    }
    rt().scheduler.invoke(this, "lerpEnd", kStripHold, [this] { lerp = false; });
}

// Only the preference and the buttons change here. The vehicle already wears the item from its
// preview, and a later restoreFitted reads the new value and keeps it on.
void PartSelection::Equip() {
    show(installed, true);
    play(style.equipClip);
    rt().prefs().setInt(CustomKeys::equipped(style.kind, carId), itemId);
    show(equipButton, false);
    if (style.equipHidesPrice) showPrice(false);
}

void PartSelection::Buy() {
    play(style.buyClip);
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
    if (itemId < 0 || itemId >= itemCount()) return;
    // Ownership is recorded only once the wallet has accepted the price. Buying does not fit the
    // item: the equip button takes the buy button's place and the player still has to press it.
    if (Wallet::spend(rt().prefs(), prices[itemId])) {
        rt().prefs().setInt(CustomKeys::unlocked(style.kind, carId, itemId), 1);
        updateEarning();
        show(equipButton, true);
        show(buyButton, false);
        showPrice(false);
    } else if (auto* ui = UIManager::instance(); ui && ui->notEnoughPanel) {
        ui->notEnoughPanel->setActive(true);
    }
    updateEarning();
}

void PartSelection::Back() {
    restoreFitted();
    obj().setActive(false);
}

// Item 0 disables the left arrow and the last item the right one; with a single item both are off.
void PartSelection::CheckLeftRightButtons() {
    setInteractable(leftButton, itemId > 0);
    setInteractable(rightButton, itemId < itemCount() - 1);
}

void PartSelection::checkUnlockStatus() {
    for (int i = 0; i < static_cast<int>(itemButtons.size()); ++i) {
        Object* b = itemButtons[i];
        if (!b) continue;
        if (style.lockBadges) show(b->child(1), !isOwned(i));
    }
    // Panels with highlight frames pass -1, which matches no button and clears every frame, and
    // then light the frame of itemId. The others tint the fitted item's button at once.
    markButtons(style.highlightChild >= 0 ? -1 : fitted());
    if (style.highlightChild >= 0 && itemId >= 0 && itemId < static_cast<int>(itemButtons.size()))
        if (Object* b = itemButtons[itemId]) show(b->child(style.highlightChild), true);
}

// Adds the mark without clearing the others. A panel with no item buttons, or a fitted item beyond
// them, gets no mark.
void PartSelection::showFittedMark() {
    const int f = fitted();
    if (f < 0 || f >= static_cast<int>(itemButtons.size()) || !itemButtons[f]) return;
    if (style.highlightChild >= 0)
        show(itemButtons[f]->child(style.highlightChild), true);
    else if (Image* im = itemButtons[f]->get<Image>())
        im->color = selectedState;
}

void PartSelection::markButtons(int chosen) {
    for (int i = 0; i < static_cast<int>(itemButtons.size()); ++i) {
        Object* b = itemButtons[i];
        if (!b) continue;
        if (style.highlightChild >= 0)
            show(b->child(style.highlightChild), i == chosen);
        else if (Image* im = b->get<Image>())
            im->color = i == chosen ? selectedState : unSelectedState;
    }
}

void PartSelection::updateEarning() {
    if (auto* ui = UIManager::instance()) ui->updateEarning();
}

void PartSelection::play(Style::Clip clip) {
    auto* sounds = VehicleSelectionAudioManager::instance();
    // A clip is a pointer to a string member, so ->* reads the clip from the player that is
    // present now. A null clip, the default for changeClip, means the action is silent.
    if (sounds && clip) sounds->Click(sounds->*clip);
}

void PartSelection::showPrice(bool shown) {
    show(priceLabel, shown);
    // The parent is the price's background, which would stay on screen as an empty box if only the
    // label were hidden.
    if (priceLabel) show(priceLabel->parent(), shown);
}

// Reaches the model through the vehicle's PartManager of this kind; a kind drawn by another
// component must override both this and restoreFitted, as the paint panel does.
void PartSelection::preview(int id) {
    if (PartManager* m = partManagerOf(shownVehicle(), style.kind)) m->changeItem(id);
}

void PartSelection::restoreFitted() {
    if (PartManager* m = partManagerOf(shownVehicle(), style.kind)) m->changeItem(fitted());
}

// The fields and operations are the same for each kind, but some are published under names of the
// kind's own, taken from n. The operations call the same methods as the code above, so they follow
// the same rules.
void PartSelection::describeAs(Describe& d, const Names& n) {
    d.field("carId", carId);
    d.field(n.id, itemId);
    d.field("lerp", lerp);
    d.field(n.prices, prices);
    d.field(n.buttons, itemButtons);
    d.field("leftButton", leftButton);
    d.field("rightButton", rightButton);
    d.field("equipButton", equipButton);
    d.field("backButton", backButton);
    d.field("buyButton", buyButton);
    d.field(n.installed, installed);
    d.field(n.price, priceLabel);
    d.field("slider", slider);
    d.field("horizontalScroll", horizontalScroll);
    d.op("leftClick", [this] { leftClick(); });
    d.op("rightClick", [this] { rightClick(); });
    d.opInt(n.select, [this](int i) { selectItem(i); });
    d.op("Equip", [this] { Equip(); });
    d.op("Buy", [this] { Buy(); });
    d.op("Back", [this] { Back(); });
    d.op("CheckLeftRightButtons", [this] { CheckLeftRightButtons(); });
    d.op("checkUnlockStatus", [this] { checkUnlockStatus(); });
    d.op("updateEarning", [this] { updateEarning(); });
    d.opFloat("Lerp", [this](float a) { Lerp(a); });
}
