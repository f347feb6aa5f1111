#include "game/play/CutsceneManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/UIManager.hpp"

namespace K = PrefKeys;

namespace {
void show(Object* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

CutsceneManager* CutsceneManager::instance() {
    return firstInstance<CutsceneManager>();
}

void CutsceneManager::awake() {
    claimFirstInstance(this);
    show(cutsceneGarageEnter, true);
}

void CutsceneManager::onDestroy() {
    releaseFirstInstance(this);
}

void CutsceneManager::describe(Describe& d) {
    d.field("cutsceneGarageEnter", cutsceneGarageEnter);
    d.field("cutsceneCamera", cutsceneCamera);
    d.op("playCutscene", [this] { playCutscene(); });
}

void CutsceneManager::playCutscene() {
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
    Prefs& p = rt().prefs();
    if (p.getFloat(K::FirstTimeVisit) == 0) {
        // The first visit: these are written as floats on purpose; an int read of "Mode" gives 0.
        p.setFloat(K::FirstTimeVisit, 1.0f);
        p.setFloat(K::Mode, 0.0f);
        p.setFloat(K::selectedLevel, 0.0f);
        // No scene change follows here, so a loading picture put up now would hold the garage
        // for good: the first visit goes on into the garage like every later one.
    }
    UIManager* ui = UIManager::instance();
    show(cutsceneGarageEnter, false);
    if (!ui) return;
    show(ui->garageCam, true);
    show(ui->cutscenePanel, false);
    show(ui->selectVehiclePanel, true);
    if (ui->earning) show(ui->earning->object()->parent(), true);
    show(ui->settingButton, true);
}
