#pragma once
// The pieces of the level run that every parking target and the crash share: the parking bar
// and the hand-over to the cutscene camera. All of them skip what the level does not have.
class Image;
class Object;

namespace ParkedCutscene {
// The bar's fill: the image on the first child of the level's parking bar.
Image* barFill();
void showBar(bool on);
// The player vehicle of the level run (nullptr before it is created).
Object* playerCar();
// Adds one frame's step to the fill; true once the bar is full.
bool fillStep();
inline constexpr float kFillPerFrame = 0.015f;
// Hides the bar, hands the view to the cutscene camera on the vehicle's camera path, and shows
// the parked overlay and the celebration.
void begin();
// The same camera hand-over without overlay or celebration (a wreck or a hard obstacle).
void crashCamera();
}  // namespace ParkedCutscene
