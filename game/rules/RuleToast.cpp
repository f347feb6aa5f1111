/*
 * Polls the rule log on every update and compares its size with shown to notice a new verdict. It
 * then fills the note, shows it and schedules its hiding.
 */
#include "game/rules/RuleToast.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/rules/RuleLog.hpp"

namespace {
constexpr Color kKept{0.12f, 0.45f, 0.2f, 0.92f};
constexpr Color kBroken{0.6f, 0.1f, 0.08f, 0.92f};
}  // namespace

Color verdictColor(bool kept) {
    return kept ? kKept : kBroken;
}

void RuleToast::update() {
    RuleLog* log = RuleLog::find();
    int count = log ? static_cast<int>(log->entries.size()) : 0;
    if (count < shown) shown = count;  // a new run started the log afresh
    if (count == shown || !toast) return;
    shown = count;
    // If several verdicts arrived since the last update, only the newest is displayed.
    const RuleVerdict& v = log->entries.back();
    if (toastText)
        if (auto* t = toastText->get<Text>()) t->text = RuleLog::line(v);
    if (auto* img = toast->get<Image>()) img->color = verdictColor(v.followed);
    toast->setActive(true);
    // Without this the previous note's timer would cut the new one short: with 3 seconds each, a
    // verdict arriving at second 2 would vanish at 3 instead of 5.
    rt().scheduler.cancel(this, "hideToast");
    rt().scheduler.invoke(
        this, "hideToast", seconds, [this] { toast->setActive(false); }, TimeKind::Real);
}

void RuleToast::describe(Describe& d) {
    d.field("toast", toast);
    d.field("toastText", toastText);
    d.field("shown", shown);
}
