#include "app/ModalInput.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/AdOverlay.hpp"
#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Text.hpp"
#include "engine/Widgets.hpp"
#include "game/ui/ModalPanel.hpp"

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Panels the layout did not name buttons for still answer the keys: their buttons are named
// after what they do.
bool soundsLikeClose(const std::string& name) {
    std::string n = lowerAscii(name);
    for (const char* w : {"close", "cancel", "back", "nothank", "later", "resume"})
        if (n.find(w) != std::string::npos) return true;
    return endsWith(n, "no");
}

bool soundsLikeConfirm(const std::string& name) {
    std::string n = lowerAscii(name);
    for (const char* w : {"save", "yes", "okay", "accept", "claim", "continue", "resume"})
        if (n.find(w) != std::string::npos) return true;
    return endsWith(n, "ok");
}

// The buttons of a panel a player could press now, leaving out those of a panel inside it.
void pressableButtons(Object& o, std::vector<Button*>& out, bool top) {
    if (!o.activeInHierarchy() || o.pendingDestroy()) return;
    if (!top && o.get<ModalPanel>()) return;
    if (Button* b = o.get<Button>(); b && b->canBePressed()) out.push_back(b);
    for (Object* c : o.children()) pressableButtons(*c, out, false);
}

Button* buttonOf(Object* o) {
    return o && !o->pendingDestroy() ? o->get<Button>() : nullptr;
}

// Esc pauses a level, and on the pause menu plays on.
void togglePause(Runtime& rt) {
    Component* gm = rt.resolve("GamePlayManager");
    if (!gm || !gm->isActiveAndEnabled()) return;
    Describe d = describeOf(*gm);
    bool paused = rt.clock.timeScale == 0;
    for (const auto& f : d.fields) {
        // The pause panel, where the level names one, says best whether we are paused.
        if (f.kind == Describe::Kind::Object &&
            lowerAscii(f.name).find("pause") != std::string::npos) {
            if (Object* o = *static_cast<Object**>(f.ptr)) paused = o->activeInHierarchy();
            break;
        }
    }
    const Describe::Op* op = d.findOp(paused ? "resume" : "levelPause");
    if (op && op->arg == Describe::ArgKind::None) op->call0();
}

// Nothing the player holds reaches the game under a panel or an ad. Esc and Enter stay held as
// they are, so that a key or a pad button still down when the panel goes does not press again.
void holdOffTheGame(Input& in) {
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        in.pressedThisFrame[i] = false;
        Key k = static_cast<Key>(i);
        if (k != Key::Escape && k != Key::Enter) in.held[i] = false;
    }
    in.gamepadThrottle = in.gamepadBrake = in.gamepadSteer = 0;
    in.gamepadHandBrake = false;
}

}  // namespace

ModalPanel* topModalPanel(Runtime& rt) {
    if (ModalPanel::shownCount() <= 0) return nullptr;
    std::vector<Object*> list = uiDrawList(rt);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Object* o = *it;
        if (o->pendingDestroy() || !o->activeInHierarchy()) continue;
        if (auto* m = o->get<ModalPanel>(); m && m->isActiveAndEnabled()) return m;
    }
    return nullptr;
}

Button* modalControl(ModalPanel& panel, bool confirm) {
    if (Button* b = buttonOf(confirm ? panel.confirmButton : panel.closeButton)) return b;
    // Enter on a panel that only closes closes it.
    if (confirm && !panel.confirmButton)
        if (Button* b = buttonOf(panel.closeButton)) return b;
    std::vector<Button*> buttons;
    pressableButtons(panel.obj(), buttons, true);
    for (Button* b : buttons)
        if (confirm ? soundsLikeConfirm(b->obj().name) : soundsLikeClose(b->obj().name)) return b;
    if (confirm)
        for (Button* b : buttons)
            if (soundsLikeClose(b->obj().name)) return b;
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

bool keysHeldByModal(Runtime& rt) {
    return adOverlayCountdown(rt) >= 0 || topModalPanel(rt) != nullptr;
}

void routeModalKeys(Runtime& rt) {
    Input& in = rt.input;
    bool esc = in.wasPressed(Key::Escape), enter = in.wasPressed(Key::Enter);
    bool ad = adOverlayCountdown(rt) >= 0;
    ModalPanel* panel = ad ? nullptr : topModalPanel(rt);
    if (!ad && !panel) {
        if (esc) togglePause(rt);
        return;
    }
    holdOffTheGame(in);
    if (ad) {
        if (esc || enter) adOverlayKeyClose(rt);
        return;
    }
    if (!esc && !enter) return;
    // Pressed as a click would press it: only when shown and interactable.
    if (Button* b = modalControl(*panel, enter && !esc)) b->click();
}
