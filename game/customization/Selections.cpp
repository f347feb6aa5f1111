/*
 * Gives each part panel its instance lookup, awake and onDestroy through one macro. TyreSelection,
 * declared by hand in the header, also gets its own describe and an opened() that copies the shown
 * vehicle's wheel picture onto its first item.
 */
#include "game/customization/Selections.hpp"

#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/customization/ShownVehicle.hpp"
#include "game/customization/WheelManager.hpp"

// The claim precedes PartSelection::awake, so an instance() lookup made during that call comes
// after it.
#define PL_PART_SELECTION_BODY(Name)  \
    Name* Name::instance() {          \
        return firstInstance<Name>(); \
    }                                 \
    void Name::awake() {              \
        claimFirstInstance(this);     \
        PartSelection::awake();       \
    }                                 \
    void Name::onDestroy() {          \
        releaseFirstInstance(this);   \
    }

PL_PART_SELECTION_BODY(SpoilerSelection)
PL_PART_SELECTION_BODY(WingsSelection)
PL_PART_SELECTION_BODY(FrontBumperSelection)
PL_PART_SELECTION_BODY(RearBumperSelection)
PL_PART_SELECTION_BODY(SidePanelSelection)
PL_PART_SELECTION_BODY(RoofScoopSelection)
PL_PART_SELECTION_BODY(NeonSelection)
PL_PART_SELECTION_BODY(TyreSelection)
#undef PL_PART_SELECTION_BODY

void TyreSelection::describe(Describe& d) {
    describeAs(d, Names{"wheelId", "selectWheel", "wheelPrice", "wheelPrices", "tyreImages"});
}

void TyreSelection::opened() {
    auto* wm = dynamic_cast<WheelManager*>(partManagerOf(shownVehicle(), PartKind::Wheel));
    // Without a wheel manager or a first button with a child, the picture stays as it was.
    if (!wm || itemButtons.empty() || !itemButtons[0] || itemButtons[0]->childCount() == 0) return;
    if (Image* im = itemButtons[0]->child(0)->get<Image>()) im->sprite = wm->defaultWheel;
}
