#include "scenes/RuleReportPanel.hpp"

#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/rules/RuleReport.hpp"
#include "scenes/UiBuild.hpp"

void buildRuleReportPanel(Runtime& rt, Object* canvas) {
    // The longest explanations take three lines; at 19 points a row still reads at 12 output
    // pixels in an 800 x 450 window, so the small window never needs more lines than these rows
    // hold. Two such rows fit between the shown vehicle and the end bar; the rest scrolls.
    constexpr int kRows = 2;
    constexpr int kRowFont = 19;
    constexpr float kRowHeight = 66;  // three lines of the row font
    constexpr float kTitleHeight = 30;
    UiDef pd;
    // Just below the shown vehicle and just above the end bar, clear of the side panels.
    pd.anchor = kTop;
    pd.pivot = {0.5f, 0};
    pd.pos = {0, 384};
    pd.size = {630, kTitleHeight + kRows * kRowHeight + 2};
    pd.color = {0.08f, 0.09f, 0.13f, 0.92f};
    Object* panel = uiPanel(rt, "ruleReport", canvas, pd);
    auto* report = panel->add<RuleReport>();

    UiDef title;
    title.anchor = kTopLeft;
    title.pivot = {0, 0};
    title.pos = {12, 2};
    title.size = {560, kTitleHeight - 2};
    Text* t = uiText(rt, "ruleReportTitle", panel, "TRAFFIC RULES", title, 20);
    t->align = Text::Align::Left;
    t->bold = true;
    t->color = {0.96f, 0.76f, 0.12f, 1};
    report->title = t->object();

    for (int r = 0; r < kRows; ++r) {
        UiDef row;
        row.anchor = kTopLeft;
        row.pivot = {0, 0};
        row.pos = {12, kTitleHeight + r * kRowHeight};
        row.size = {570, kRowHeight};
        Text* line = uiText(rt, "ruleReportRow" + std::to_string(r), panel, "", row, kRowFont);
        line->align = Text::Align::Left;
        report->rows.push_back(line->object());
    }

    UiDef up;
    up.anchor = kTopRight;
    up.pivot = {1, 0};
    up.pos = {-8, 4};
    up.size = {36, 30};
    up.color = {0.22f, 0.52f, 0.9f, 1};
    uiButton(rt, "ruleReportUp", panel, "^", "RuleReport.scrollUp", up);
    UiDef bar;
    bar.anchor = kTopRight;
    bar.pivot = {1, 0};
    bar.pos = {-16, 38};
    bar.size = {20, pd.size.y - 76};
    bar.color = {0.2f, 0.2f, 0.25f, 1};
    Object* barObj = uiPanel(rt, "ruleReportScroll", panel, bar);
    auto* sb = barObj->add<Scrollbar>();
    sb->vertical = true;
    report->scrollbar = sb;
    UiDef down = up;
    down.anchor = kBottomRight;
    down.pivot = {1, 1};
    down.pos = {-8, -4};
    uiButton(rt, "ruleReportDown", panel, "v", "RuleReport.scrollDown", down);
}
