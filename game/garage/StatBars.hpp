#pragma once
// The four stat bars as the vehicle-selection screen and the get-this-car dialogue both show them:
// the same tween names, so a new fill replaces one still running, and the same labels.
#include "game/garage/UpgradeRules.hpp"

class Component;
class Image;
class Text;

namespace StatBars {

// Bars and labels in the order turbo, brake, engine, suspension; any may be missing.
using BarRow = Image* const (&)[4];
using LabelRow = Text* const (&)[4];

// Tweens each bar of `owner` to its target (clamped to 0..1) over `seconds`.
void fill(Component* owner, BarRow bars, const UpgradeRules::Bars& to, float seconds);
// Writes each bar's current fill as a percentage into its label.
void showPercents(LabelRow labels, BarRow bars);

}  // namespace StatBars
