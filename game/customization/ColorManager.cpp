/*
 * Fades a vehicle's body to a paint from its list, starting with the equipped one from the
 * preferences when the component is enabled. Entry 0 holds the vehicle's default colour, which
 * awake works out, so awake has to run before paint 0 is asked for.
 */
#include "game/customization/ColorManager.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "game/customization/CustomKeys.hpp"
#include "game/customization/CustomizationContent.hpp"

void ColorManager::awake() {
    // An empty list gets an entry 0 here, so that the next line has something to overwrite.
    if (colors.empty()) colors.push_back(stockColor);
    colors[0] = defaultColor();
}

void ColorManager::onEnable() {
    changeColor(CustomKeys::equippedItem(rt().prefs(), PartKind::Paint, carId));
}

Color ColorManager::defaultColor() const {
    Color c;
    if (parseHtmlColor(defaultHexaColorValue, c)) return c;
    spdlog::warn(
        "[customization] vehicle {}: default colour \"{}\" is not an HTML colour; using "
        "its stock colour",
        carId, defaultHexaColorValue);
    return stockColor;
}

void ColorManager::changeColor(int colorId) {
    if (colorId < 0 || colorId >= static_cast<int>(colors.size())) {
        spdlog::warn(
            "[customization] paint {} of vehicle {} is not in its list of {}: keeping "
            "the paint as it is",
            colorId, carId, colors.size());
        return;
    }
    // Recorded before the check for a body, so the choice is kept even with nothing to paint.
    applied = colorId;
    if (!bodyMaterial) return;
    TweenSpec spec;
    spec.duration = 0.5f;
    Shape* body = bodyMaterial;
    // The old fade stops first, and the new one starts from the colour reached so far, so a quick
    // change does not jump.
    rt().tweens.cancel(this, "paint");
    rt().tweens.colorTo(this, "paint", body->color, colors[colorId], spec,
                        [body](Color c) { body->color = c; });
}

void ColorManager::describe(Describe& d) {
    d.field("carId", carId);
    d.field("defaultHexaColorValue", defaultHexaColorValue);
    d.field("applied", applied);
    d.opInt("changeColor", [this](int id) { changeColor(id); });
}
