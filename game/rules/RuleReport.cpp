/*
 * Shows a sliding window of verdicts in a fixed set of row objects. start() copies the log once,
 * so verdicts added later do not appear, then writes the title and hooks up the scrollbar. The
 * bar's callback and scrollTo() both move first and then call refresh(), which rewrites the rows
 * from it.
 */
#include "game/rules/RuleReport.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Owned.hpp"
#include "engine/Widgets.hpp"

namespace {
constexpr Color kKept{0.55f, 0.95f, 0.6f, 1};
constexpr Color kBroken{1.0f, 0.5f, 0.45f, 1};
}  // namespace

std::vector<RuleVerdict> RuleReport::ordered(const std::vector<RuleVerdict>& log) {
    std::vector<RuleVerdict> out = log;
    // A plain partition could shuffle each group; the stable one turns kept A, broken B, kept C,
    // broken D into B, D, A, C.
    std::stable_partition(out.begin(), out.end(), [](const RuleVerdict& v) { return !v.followed; });
    return out;
}

void RuleReport::start() {
    if (RuleLog* log = RuleLog::find()) lines_ = ordered(log->entries);
    total = static_cast<int>(lines_.size());
    if (title)
        if (auto* t = title->get<Text>()) {
            int broken = static_cast<int>(
                std::count_if(lines_.begin(), lines_.end(), [](auto& v) { return !v.followed; }));
            t->text = total == 0 ? "TRAFFIC RULES: none checked on this run"
                                 : "TRAFFIC RULES: " + std::to_string(total - broken) + " kept, " +
                                       std::to_string(broken) + " broken";
        }
    if (scrollbar) {
        int visible = std::max<int>(1, static_cast<int>(rows.size()));
        // The handle covers the visible share: 5 rows for 20 verdicts give 0.25. An empty list
        // takes the first branch, which avoids dividing by zero.
        scrollbar->size = total <= visible ? 1.0f : static_cast<float>(visible) / total;
        scrollbar->onValueChanged.push_back(ownedBy(this, [this](float v) {
            int room = std::max(0, total - static_cast<int>(rows.size()));
            // The bar's value is a fraction of the possible top rows. With 20 verdicts and 5 rows
            // there are 15 steps, so 0.5 gives 7.5 and rounds to 8. Small drags that round to the
            // same row skip the redraw.
            int want = static_cast<int>(std::lround(v * room));
            if (want != first) {
                first = want;
                refresh();
            }
        }));
    }
    refresh();
}

void RuleReport::scrollTo(int index) {
    int room = std::max(0, total - static_cast<int>(rows.size()));
    // scrollUp() and scrollDown() may ask for one step too far; the clamp stops them at the ends
    // and keeps the last page full.
    first = std::clamp(index, 0, room);
    if (scrollbar) scrollbar->value = room > 0 ? static_cast<float>(first) / room : 0.0f;
    refresh();
}
void RuleReport::scrollUp() {
    scrollTo(first - 1);
}
void RuleReport::scrollDown() {
    scrollTo(first + 1);
}

void RuleReport::refresh() {
    for (size_t r = 0; r < rows.size(); ++r) {
        Object* row = rows[r];
        if (!row) continue;
        // The index is unsigned, so first must not be negative: it would wrap to a huge number and
        // hide the top rows.
        size_t i = first + r;
        row->setActive(i < lines_.size());
        if (i >= lines_.size()) continue;
        if (auto* t = row->get<Text>()) {
            t->text = RuleLog::line(lines_[i]);
            t->color = lines_[i].followed ? kKept : kBroken;
        }
    }
}

void RuleReport::describe(Describe& d) {
    d.field("title", title);
    d.field("rows", rows);
    d.field("first", first);
    d.field("total", total);
    d.op("scrollUp", [this] { scrollUp(); });
    d.op("scrollDown", [this] { scrollDown(); });
    d.opInt("scrollTo", [this](int i) { scrollTo(i); });
}
