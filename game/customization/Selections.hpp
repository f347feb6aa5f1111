/*
 * Declares the panels by pairing a Style with a list of names. The SelectionStyles functions build
 * each Style by starting from a PartKind and changing only the fields that matter for that kind; a
 * panel's constructor hands the result to PartSelection. PL_PART_SELECTION writes out the class
 * for all but tyres, and Selections.cpp supplies instance(), awake() and onDestroy().
 */
#pragma once
// The body-part panels of the garage, one class per kind; the shared behaviour is PartSelection,
// each kind brings its own names and its differences as a Style.
#include "game/customization/PartSelection.hpp"

// instance(), awake() and onDestroy() are only declared here, so a panel added with this macro
// also needs its PL_PART_SELECTION_BODY line in Selections.cpp or it will not link. The trailing
// arguments fill Names by position, so their order matters.
#define PL_PART_SELECTION(Name, StyleExpr, ...)                                    \
    class Name : public PartSelection {                                            \
        PL_COMPONENT(Name)                                                         \
      public:                                                                      \
        Name() : PartSelection(StyleExpr) {}                                       \
        static Name* instance();                                                   \
        void awake() override;                                                     \
        void onDestroy() override;                                                 \
        void describe(Describe& d) override { describeAs(d, Names{__VA_ARGS__}); } \
    };

namespace SelectionStyles {
using S = PartSelection::Style;
using St = PartSelection::Strip;
inline S spoiler() {
    S s{PartKind::Spoiler};
    s.strip = St::Halves;
    s.lockBadges = true;
    // Taking the member's address picks which clip to use without needing an audio manager to
    // exist yet.
    s.changeClip = &VehicleSelectionAudioManager::spoilerChangeAudioClip;
    return s;
}
// Wings, side panels and roof scoops share this; they differ only in kind and clip, and strip
// keeps its default.
inline S arrowsOnly(PartKind k, S::Clip clip) {
    S s{k};
    s.positionSlider = true;
    s.changeClip = clip;
    return s;
}
inline S tyre() {
    S s{PartKind::Wheel};
    s.strip = St::HalvesAlways;
    s.changeClip = &VehicleSelectionAudioManager::tyreChangeAudioClip;
    return s;
}
// Front and rear bumpers set nothing beyond kind and clip, so a changed default in Style reaches
// them directly.
inline S buttonsOnly(PartKind k, S::Clip clip) {
    S s{k};
    s.changeClip = clip;
    return s;
}
inline S neon() {
    S s{PartKind::Neon};
    s.highlightChild = 3;  // the palette's frame, as the paint's
    s.delayedStatus = true;
    s.equipHidesPrice = true;
    s.changeClip = &VehicleSelectionAudioManager::neonChangeAudioClip;
    return s;
}
}  // namespace SelectionStyles

// Here spoilerId is the first entry of Names and spoilerButtons the fifth; NeonSelection alone
// passes a sixth, installButton.
PL_PART_SELECTION(SpoilerSelection, SelectionStyles::spoiler(), "spoilerId", "selectSpoiler",
                  "spoilerPrice", "spoilerPrices", "spoilerButtons")
PL_PART_SELECTION(WingsSelection,
                  SelectionStyles::arrowsOnly(PartKind::Wings,
                                              &VehicleSelectionAudioManager::scoofChangeAudioClip),
                  "wingsId", "selectWings", "wingsPricesTxt", "roofScoopPrices", "wingsButtons")
PL_PART_SELECTION(
    FrontBumperSelection,
    SelectionStyles::buttonsOnly(PartKind::FrontBumper,
                                 &VehicleSelectionAudioManager::frontBumperChangeAudioClip),
    "frontBumperId", "selectFrontBumper", "frontBumperPricesTxt", "frontBumperPrices",
    "frontBumperImages")
PL_PART_SELECTION(
    RearBumperSelection,
    SelectionStyles::buttonsOnly(PartKind::RearBumper,
                                 &VehicleSelectionAudioManager::rearBumperChangeAudioClip),
    "rearBumperId", "SelectRearBumper", "rearBumperPricesTxt", "rearBumperPrices",
    "rearBumperImages")
PL_PART_SELECTION(SidePanelSelection,
                  SelectionStyles::arrowsOnly(
                      PartKind::SidePanel, &VehicleSelectionAudioManager::sidePanelChangeAudioClip),
                  "sidePanelId", "selectSidePanel", "sidePanelPricesTxt", "sidePanelPrices",
                  "sidePanelButtons")
PL_PART_SELECTION(RoofScoopSelection,
                  SelectionStyles::arrowsOnly(PartKind::RoofScoop,
                                              &VehicleSelectionAudioManager::scoofChangeAudioClip),
                  "roofScoopId", "selectRoofScoop", "roofScoopPricesTxt", "roofScoopPrices",
                  "roofScoopButtons")
PL_PART_SELECTION(NeonSelection, SelectionStyles::neon(), "colorId", "selectColor", "priceText",
                  "neonPrices", "colorButtons", "installButton")
#undef PL_PART_SELECTION

// Tyres also put the vehicle's own wheel on the first item's picture when the panel opens.
class TyreSelection : public PartSelection {
    // Spelled out by hand because the macro's class body has no place for the opened() override.
    PL_COMPONENT(TyreSelection)
  public:
    TyreSelection() : PartSelection(SelectionStyles::tyre()) {}
    static TyreSelection* instance();
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

  protected:
    void opened() override;
};
