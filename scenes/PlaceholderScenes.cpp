// Screens still to be laid out: each is a plain panel with its name and a way onwards, so the
// road through the game can be walked end to end.
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/UiBuild.hpp"

namespace {
void placeholder(Runtime& rt, const std::string& title) {
    Object* c = uiCanvas(rt, "Canvas");
    uiFullscreen(rt, "background", c, {0.12f, 0.14f, 0.18f, 1}, true);
    UiDef t;
    t.pos = {0, -100};
    t.size = {800, 80};
    uiText(rt, "title", c, title, t, 48);
}
}  // namespace

void registerPlaceholderScenes(Runtime& rt) {
    if (!rt.hasScene("GameOver"))
        rt.registerScene("GameOver", [](Runtime& r) { placeholder(r, "RESULT"); });
}
