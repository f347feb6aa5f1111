/*
 * Switches a vehicle's underglow on or off and fades its colour. The inherited onEnable passes the
 * fitted colour to changeItem, and previews take the same path, so both look alike.
 */
#include "game/customization/NeonManager.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "game/customization/CarPart.hpp"

void NeonManager::changeItem(int id) {
    applied = id;
    Object* glow = parentObject ? parentObject->child(0) : nullptr;
    // An id outside the list turns the glow off, yet applied still holds that id.
    if (id < 0 || id >= static_cast<int>(colors.size())) {
        spdlog::warn(
            "[customization] neon colour {} of vehicle {} is not in its list of {}: "
            "no glow",
            id, carId, colors.size());
        if (glow) glow->setActive(false);
        return;
    }
    if (!glow) return;
    glow->setActive(id != 0);
    if (id == 0 || !neonMaterial) return;
    TweenSpec spec;
    spec.duration = 0.5f;
    CarPart* look = neonMaterial;
    // The earlier fade is cancelled first, or two quick picks would leave two tweens writing the
    // same colour. The new fade starts from whatever colour the look has at that moment.
    rt().tweens.cancel(this, "neonColor");
    rt().tweens.colorTo(this, "neonColor", look->color, colors[id], spec,
                        [look](Color c) { look->color = c; });
}

void NeonManager::describe(Describe& d) {
    d.field("carId", carId);
    d.field("parentObject", parentObject);
    d.field("neonMaterial", neonMaterial);
    d.field("applied", applied);
    d.opInt("changeColor", [this](int id) { changeItem(id); });
}
