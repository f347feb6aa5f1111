#pragma once
// Who the keyboard and the pad speak to. While a full-screen ad or a modal panel (the pause menu,
// an offer, a dialog) is up, it alone hears them: Esc presses its close control and Enter its
// confirm control, the way a mouse click would, and nothing reaches the level under it (no
// driving, no indicator, no pause). Otherwise Esc pauses a level and, on the pause menu, plays on.
// The window and the headless runner both go through here, once a frame, before the game runs.
class Runtime;
class ModalPanel;
class Button;

// The modal panel drawn on top of the others among those shown, or null.
ModalPanel* topModalPanel(Runtime& rt);

// The button Esc (confirm false) or Enter (confirm true) presses on a panel: the one it names,
// else the one whose name says it closes (or confirms), else its only button; null when none.
Button* modalControl(ModalPanel& panel, bool confirm);

// True while an ad or a modal panel holds the keys.
bool keysHeldByModal(Runtime& rt);

// Takes this frame's keys and pad to whoever holds them (see above).
void routeModalKeys(Runtime& rt);
