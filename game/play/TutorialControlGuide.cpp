/*
 * Shows the one controls picture whose index equals the saved control scheme, choosing afresh each
 * time the component is enabled.
 */
#include "game/play/TutorialControlGuide.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/shell/PrefKeys.hpp"

void TutorialControlGuide::onEnable() {
    for (Object* o : controls)
        if (o) o->setActive(false);
    // The settings store only 0 to 2; anything else leaves every picture hidden.
    int scheme = rt().prefs().getInt(PrefKeys::Controls);
    // The size check also covers a list shorter than the schemes.
    if (scheme >= 0 && scheme < static_cast<int>(controls.size()) && controls[scheme])
        controls[scheme]->setActive(true);
}

void TutorialControlGuide::describe(Describe& d) {
    d.field("controls", controls);
}
