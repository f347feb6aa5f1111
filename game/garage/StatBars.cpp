/*
 * Animates a row of four stat bars and writes their current fill as percentages, leaving out
 * missing widgets.
 */
#include "game/garage/StatBars.hpp"

#include "engine/Math.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"
#include "engine/Widgets.hpp"

namespace StatBars {

namespace {
// Bar order, which differs from UpgradeCategory: suspension comes last here. The targets in fill
// must keep the same order.
const char* const kTweenNames[4] = {"turboFillBar", "brakeFillBar", "engineFillBar",
                                    "suspensionFillBar"};
}

void fill(Component* owner, BarRow bars, const UpgradeRules::Bars& to, float seconds) {
    const float targets[4] = {to.turbo, to.brake, to.engine, to.suspension};
    TweenSpec t;
    t.duration = seconds;
    for (int i = 0; i < 4; ++i) {
        if (!bars[i]) continue;
        rt().tweens.cancel(owner, kTweenNames[i]);
        rt().tweens.fillTo(owner, kTweenNames[i], bars[i], clamp01(targets[i]), t);
    }
}

void showPercents(LabelRow labels, BarRow bars) {
    // Reads the bar and not its target, so calling this every frame makes the number count along
    // with the tween.
    for (int i = 0; i < 4; ++i)
        if (labels[i] && bars[i]) labels[i]->text = UpgradeRules::percentText(bars[i]->fillAmount);
}

}  // namespace StatBars
