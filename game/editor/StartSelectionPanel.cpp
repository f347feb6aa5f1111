/*
 * Runs the strip on which the player picks a start area. Tapping a button goes through
 * selectStartingPoint, which swaps the variant shown on the first patch, while the arrows just
 * step startPointID. That field is the state shared by the highlight, the arrows, the scroll
 * position and Equip. Equip stores it in the preferences and moves the editor on to the hurdle
 * tab.
 */
#include "game/editor/StartSelectionPanel.hpp"

#include <algorithm>

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/RoadPatch.hpp"
#include "game/editor/SelectionStrip.hpp"
#include "game/editor/SelfCreativeMode.hpp"
#include "game/editor/SelfCreativeModeMission.hpp"
#include "game/editor/StartingPointManager.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/PrefKeys.hpp"

namespace {
void click() {
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
}
}  // namespace

using SelectionStrip::bindButton;

StartSelectionPanel* StartSelectionPanel::instance() {
    return firstInstance<StartSelectionPanel>();
}
void StartSelectionPanel::awake() {
    claimFirstInstance(this);
}
void StartSelectionPanel::onDestroy() {
    releaseFirstInstance(this);
}

void StartSelectionPanel::describe(Describe& d) {
    d.field("startPointButtons", startPointButtons);
    d.field("leftButton", leftButton);
    d.field("rightButton", rightButton);
    d.field("equipButton", equipButton);
    d.field("horizontalScroll", horizontalScroll);
    d.field("startPointID", startPointID);
    d.field("selfcreativeMission", selfcreativeMission);
    d.opInt("selectStartingPoint", [this](int i) { selectStartingPoint(i); });
    d.op("leftClick", [this] { leftClick(); });
    d.op("rightClick", [this] { rightClick(); });
    d.op("Equip", [this] { Equip(); });
    d.op("CheckLeftRightButtons", [this] { CheckLeftRightButtons(); });
}

// The setup runs once, on the first enable. Coming back to the tab later returns at the guard, so
// the choice made before and the road already laid are left alone.
void StartSelectionPanel::onEnable() {
    if (opened_) return;
    opened_ = true;
    startPointID = 0;
    // selectStartingPoint(0) below shows the button again, so it stays hidden only when the strip
    // has no buttons.
    if (equipButton) equipButton->setActive(false);
    auto* editor = SelfCreativeMode::instance();
    auto* m = SelfCreativeMode::mission();
    if (editor && m) {
        selfcreativeMission = editor->currentCreativeMission;
        if (RoadPatch* first = m->GetRoadPatch(0))
            startPoint = first->obj().get<StartingPointManager>();
        // The template goes active before patch 0 is revealed, because its awake hides all patches
        // and would undo the reveal. Patch 0 in turn comes before the selection below, because
        // StartingPointManager hides its variants when it is enabled.
        selfcreativeMission->setActive(true);
        m->SetRoadPatch(0);
    }
    selectStartingPoint(0);
    highlightOnly(0);
    CheckLeftRightButtons();
    bindButton(rightButton, this, [this] { rightClick(); });
    bindButton(leftButton, this, [this] { leftClick(); });
    bindButton(equipButton, this, [this] { Equip(); });
}

void StartSelectionPanel::selectStartingPoint(int index) {
    // An index outside the strip is dropped before the click sound, so nothing changes.
    if (index < 0 || index >= static_cast<int>(startPointButtons.size())) return;
    click();
    if (startPoint) startPoint->setStartingPoint(index);
    if (equipButton) equipButton->setActive(true);
    startPointID = index;
    CheckLeftRightButtons();
    highlightOnly(index);
    scroll();
}

void StartSelectionPanel::leftClick() {
    if (startPointID <= 0) return;
    click();
    --startPointID;
    CheckLeftRightButtons();
    highlightOnly(startPointID);
    scroll();
}

void StartSelectionPanel::rightClick() {
    // The size is cast before 1 is subtracted. With an empty strip the limit is -1 and 0 >= -1
    // returns, where an unsigned size would wrap round to a huge limit.
    if (startPointID >= static_cast<int>(startPointButtons.size()) - 1) return;
    click();
    ++startPointID;
    CheckLeftRightButtons();
    highlightOnly(startPointID);
    scroll();
}

void StartSelectionPanel::Equip() {
    click();
    // Stored before the tab changes; StartingPointManager reads this key back when it is enabled
    // with a complete road.
    rt().prefs().setInt(PrefKeys::StartingPoint, startPointID);
    if (auto* editor = SelfCreativeMode::instance()) editor->selectHurdle();
}

void StartSelectionPanel::CheckLeftRightButtons() {
    SelectionStrip::setArrows(leftButton, rightButton, startPointID,
                              static_cast<int>(startPointButtons.size()));
}

void StartSelectionPanel::highlightOnly(int index) {
    SelectionStrip::highlight(startPointButtons, index);
}

void StartSelectionPanel::scroll() {
    // The strip has two resting places: IDs 0 to 3 scroll to 0 and IDs from 4 up scroll to 1.
    // Stepping from 3 to 4 therefore slides the whole way in kScrollTime.
    SelectionStrip::scrollTo(this, horizontalScroll, startPointID < 4 ? 0.0f : 1.0f, kScrollTime);
}
