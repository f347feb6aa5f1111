// "Splash New": the first scene. It also holds the objects that survive every load.
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/Splash.hpp"
#include "scenes/AdObjects.hpp"
#include "scenes/ShellContent.hpp"
#include "scenes/ShellScenes.hpp"
#include "scenes/ShellUi.hpp"
#include "scenes/UiBuild.hpp"

namespace {
void buildSplash(Runtime& rt) {
    Object* cam = rt.create("Main Camera");
    cam->add<Camera>();

    // Survivors: made once; on a later visit of this scene the copy steps aside by itself.
    // RemoteValues switches the two ad networks on once the ad configuration is applied.
    buildAdObjects(rt);

    Object* canvas = uiCanvas(rt, "SplashCanvas", 0);
    uiFullscreen(rt, "background", canvas, {0.08f, 0.1f, 0.14f, 1}, true);
    auto* splash = canvas->add<Splash>();

    UiDef logo;
    logo.size = {520, 220};
    logo.pos = {0, -60};
    logo.color = {0.95f, 0.75f, 0.1f, 1};
    logo.active = false;
    splash->loadingPanel = uiPanel(rt, "loadingPanel", canvas, logo);
    splash->loadingPanel->get<Image>()->sprite = "splashLogo";
    UiDef t;
    t.anchor = {0, 0};
    t.pivot = {0, 0};
    t.size = logo.size;
    t.color = Color::black();
    uiText(rt, "title", splash->loadingPanel, "PARKLINE", t, 64);

    splash->privacyPolicyPanel =
        shellPanel(rt, "privacyPolicyPanel", canvas, "PRIVACY POLICY", {700, 400});

    buildLoadingOverlay(rt);
    buildAudioManager(rt, "");
}
}  // namespace

void registerSplashScene(Runtime& rt) {
    rt.registerScene("Splash New", buildSplash);
}

bool registerShellScenes(Runtime& rt, const std::string& contentDir, std::string* error) {
    ShellContent content;
    if (!loadShellContent(contentDir, content, error)) return false;
    registerSplashScene(rt);
    registerMainMenuScene(rt, content);
    registerGarageScene(rt, content);
    return true;
}
