/*
 * Runs the prop tab around propID, the highlighted index. A tap goes through selectProps, which
 * also previews the set on patch 0; the arrows go through step, which does not. Equip stores
 * propID in the preferences, where RoadPatch::awake reads it for later patches, and then switches
 * to the road tab.
 */
#include "game/editor/PropsSelectionPanel.hpp"

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/RoadPatch.hpp"
#include "game/editor/SelectionStrip.hpp"
#include "game/editor/SelfCreativeMode.hpp"
#include "game/editor/SelfCreativeModeMission.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/PrefKeys.hpp"

namespace {
void click() {
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
}
}  // namespace

using SelectionStrip::bindButton;

PropsSelectionPanel* PropsSelectionPanel::instance() {
    return firstInstance<PropsSelectionPanel>();
}
void PropsSelectionPanel::awake() {
    claimFirstInstance(this);
}
void PropsSelectionPanel::onDestroy() {
    releaseFirstInstance(this);
}

void PropsSelectionPanel::describe(Describe& d) {
    d.field("propsButtons", propsButtons);
    d.field("leftButton", leftButton);
    d.field("rightButton", rightButton);
    d.field("equipButton", equipButton);
    d.field("horizontalScroll", horizontalScroll);
    d.field("propID", propID);
    d.opInt("selectProps", [this](int i) { selectProps(i); });
    d.op("leftClick", [this] { leftClick(); });
    d.op("rightClick", [this] { rightClick(); });
    d.op("Equip", [this] { Equip(); });
    d.op("CheckLeftRightButtons", [this] { CheckLeftRightButtons(); });
    d.op("Animate", [this] { Animate(); });
}

void PropsSelectionPanel::onEnable() {
    for (Object* b : propsButtons) SelfCreativeMode::itemLook(b, false);
    propID = 0;
    // Hidden first because selectProps(0) shows it again only when there is a button to select; an
    // empty list leaves it off.
    if (equipButton) equipButton->setActive(false);
    selectProps(0);
    // Bound here rather than at start: the first press may come in the frame the tab opens.
    if (!bound_) start();
}

void PropsSelectionPanel::start() {
    // onEnable and the engine can both call start; the flag keeps each button from being bound
    // twice.
    if (bound_) return;
    bound_ = true;
    bindButton(rightButton, this, [this] { rightClick(); });
    bindButton(leftButton, this, [this] { leftClick(); });
    bindButton(equipButton, this, [this] { Equip(); });
}

void PropsSelectionPanel::selectProps(int index) {
    if (index < 0 || index >= static_cast<int>(propsButtons.size())) return;
    click();
    if (equipButton) equipButton->setActive(true);
    propID = index;
    CheckLeftRightButtons();
    SelectionStrip::highlight(propsButtons, index);
    // Index 0 only: the other patches pick their set from the stored preference when they wake.
    if (auto* m = SelfCreativeMode::mission())
        if (RoadPatch* first = m->GetRoadPatch(0)) first->SetRoadProp(index);
    Animate();
}

// The arrows move the highlight only: the first patch keeps showing the set last tapped, and the
// labels keep their colours.
void PropsSelectionPanel::step(int by) {
    // With 8 buttons and propID 7, a right step gives 8 and is dropped without a click sound;
    // there is no wrapping.
    int next = propID + by;
    if (next < 0 || next >= static_cast<int>(propsButtons.size())) return;
    click();
    propID = next;
    CheckLeftRightButtons();
    SelectionStrip::highlight(propsButtons, propID, false);
    Animate();
}

void PropsSelectionPanel::leftClick() {
    step(-1);
}
void PropsSelectionPanel::rightClick() {
    step(+1);
}

void PropsSelectionPanel::Equip() {
    click();
    rt().prefs().setInt(PrefKeys::Prop, propID);
    if (auto* editor = SelfCreativeMode::instance()) editor->selectRoad();
}

void PropsSelectionPanel::CheckLeftRightButtons() {
    SelectionStrip::setArrows(leftButton, rightButton, propID,
                              static_cast<int>(propsButtons.size()));
}

void PropsSelectionPanel::Animate() {
    // Three scroll stops: sets 0 to 3 sit at 0, 4 to 6 at 0.6, the rest at 1. Stepping from 3 to 4
    // scrolls to 0.6, and 4 to 5 keeps it there.
    const float to = propID <= 3 ? 0.0f : propID <= 6 ? 0.6f : 1.0f;
    SelectionStrip::scrollTo(this, horizontalScroll, to, kScrollTime);
}
