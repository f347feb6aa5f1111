/*
 * Stores the mode number before asking for the scene, so the preference is already set when the
 * editor's scene starts loading.
 */
#include "game/editor/SelfCreativeEntry.hpp"

#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/PrefKeys.hpp"

void openSelfCreative() {
    rt().prefs().setInt(PrefKeys::Mode, kSelfCreativeModeNumber);
    if (auto* lp = LoadingPanel::instance())
        lp->LoadScene(kSelfCreativeScene);
    else
        rt().loadScene(kSelfCreativeScene);
}
