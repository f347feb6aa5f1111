#include "game/editor/RoadPatch.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/shell/PrefKeys.hpp"

void RoadPatch::awake() {
    // Laid for the first time: every patch after the first wears the prop set of this build.
    if (obj().parent() && obj().siblingIndex() != 0)
        SetRoadProp(rt().prefs().getInt(PrefKeys::Prop));
}

void RoadPatch::describe(Describe& d) {
    d.field("roadID", roadID);
    d.field("propsList", propsList);
    d.field("camAngle", camAngle);
    d.opInt("SetRoadProp", [this](int id) { SetRoadProp(id); });
}

void RoadPatch::SetRoadProp(int propId) {
    for (Object* o : propsList)
        if (o) o->setActive(false);
    if (propId < 0 || propId >= static_cast<int>(propsList.size())) {
        // A stored choice from another version of the templates: the patch stays bare.
        spdlog::warn("[editor] patch {} has no prop set {} (it has {})", obj().name, propId,
                     propsList.size());
        return;
    }
    if (propsList[propId]) propsList[propId]->setActive(true);
}
