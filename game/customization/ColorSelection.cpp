/*
 * Turns the shared item panel of PartSelection into the paint panel. A style fixes its look and
 * sounds, and the overrides send previews to the shown vehicle's ColorManager instead of a
 * PartManager. Picking a swatch paints the car through preview; leaving the panel paints it back
 * through restoreFitted, which rereads the stored choice. Buying and fitting stay in the base
 * class.
 */
#include "game/customization/ColorSelection.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/customization/ColorManager.hpp"
#include "game/customization/ShownVehicle.hpp"

namespace {
PartSelection::Style paintStyle() {
    PartSelection::Style s{PartKind::Paint};
    s.strip = PartSelection::Strip::Thirds;
    s.stripOnArrowsOnly = true;
    // The chosen swatch is marked by switching on its child 3 rather than by tinting the button,
    // so marking never overwrites a button's own colour.
    s.highlightChild = 3;
    s.delayedStatus = true;
    s.equipHidesPrice = true;
    s.changeClip = &VehicleSelectionAudioManager::colorChangeAudioClip;
    s.equipClip = &VehicleSelectionAudioManager::colorEquipAudioClip;
    return s;
}
ColorManager* paintOf(Object* car) {
    return car ? car->get<ColorManager>() : nullptr;
}
}  // namespace

ColorSelection::ColorSelection() : PartSelection(paintStyle()) {}
ColorSelection* ColorSelection::instance() {
    return firstInstance<ColorSelection>();
}
void ColorSelection::awake() {
    claimFirstInstance(this);
    PartSelection::awake();
}
void ColorSelection::onDestroy() {
    releaseFirstInstance(this);
}

void ColorSelection::describe(Describe& d) {
    describeAs(d, Names{"colorId", "selectColor", "priceText", "colorPrices", "colorButtons"});
    d.op("checkColorStatus", [this] { checkUnlockStatus(); });
    d.op("uncheckHover", [this] { checkUnlockStatus(); });
}

void ColorSelection::opened() {
    // The first swatch shows this vehicle's own colour.
    ColorManager* cm = paintOf(shownVehicle());
    // The picture to tint is child 0 of the first button; without a ColorManager or that child the
    // swatch keeps its colour.
    if (!cm || itemButtons.empty() || !itemButtons[0] || itemButtons[0]->childCount() == 0) return;
    if (Image* im = itemButtons[0]->child(0)->get<Image>()) im->color = cm->defaultColor();
}

void ColorSelection::preview(int id) {
    if (ColorManager* cm = paintOf(shownVehicle())) cm->changeColor(id);
}

void ColorSelection::restoreFitted() {
    if (ColorManager* cm = paintOf(shownVehicle())) cm->changeColor(fitted());
}
