#pragma once
// The garage's mode and level screens, and the random-vehicle offer shared by the level scenes
// and the result scene.
class Runtime;
class Object;
class UIManager;

// Lays the mode screen, the four-mode screen, the level selection, the three driving-school
// lists and the skip-level offer into the garage panels the screen manager holds.
void buildModeScreens(Runtime& rt, UIManager* ui);

// Fills a random-vehicle panel with the vehicle previews and the shuffle; `driveBtn` is the try
// button (made here, bound to `driveOp`, when null), `randomButton` the button that opens the
// offer (may be null).
void addRandomTryOffer(Runtime& rt, Object* panel, Object* driveBtn, Object* randomButton,
                       const char* driveOp);
