#include "scenes/RuleReportPanel.hpp"

#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/rules/RuleReport.hpp"
#include "scenes/UiBuild.hpp"

void buildRuleReportPanel(Runtime& rt, Object* canvas) {
    constexpr int kRows = 3;
    constexpr float kRowHeight = 36;  // two lines of the longest explanations
    UiDef pd;
    // Between the shown vehicle and the end bar, clear of the side panels.
    pd.anchor = kTop;
    pd.pivot = {0.5f, 0};
    pd.pos = {0, 396};
    pd.size = {630, 42 + kRows * kRowHeight};
    pd.color = {0.08f, 0.09f, 0.13f, 0.92f};
    Object* panel = uiPanel(rt, "ruleReport", canvas, pd);
    auto* report = panel->add<RuleReport>();

    UiDef title;
    title.anchor = kTopLeft;
    title.pivot = {0, 0};
    title.pos = {12, 4};
    title.size = {560, 32};
    Text* t = uiText(rt, "ruleReportTitle", panel, "TRAFFIC RULES", title, 22);
    t->align = Text::Align::Left;
    t->bold = true;
    t->color = {0.96f, 0.76f, 0.12f, 1};
    report->title = t->object();

    for (int r = 0; r < kRows; ++r) {
        UiDef row;
        row.anchor = kTopLeft;
        row.pivot = {0, 0};
        row.pos = {12, 38 + r * kRowHeight};
        row.size = {566, kRowHeight - 2};
        Text* line = uiText(rt, "ruleReportRow" + std::to_string(r), panel, "", row, 14);
        line->align = Text::Align::Left;
        report->rows.push_back(line->object());
    }

    UiDef up;
    up.anchor = kTopRight;
    up.pivot = {1, 0};
    up.pos = {-8, 6};
    up.size = {36, 32};
    up.color = {0.22f, 0.52f, 0.9f, 1};
    uiButton(rt, "ruleReportUp", panel, "^", "RuleReport.scrollUp", up);
    UiDef bar;
    bar.anchor = kTopRight;
    bar.pivot = {1, 0};
    bar.pos = {-16, 42};
    bar.size = {20, kRows * kRowHeight - 40};
    bar.color = {0.2f, 0.2f, 0.25f, 1};
    Object* barObj = uiPanel(rt, "ruleReportScroll", panel, bar);
    auto* sb = barObj->add<Scrollbar>();
    sb->vertical = true;
    report->scrollbar = sb;
    UiDef down = up;
    down.anchor = kBottomRight;
    down.pivot = {1, 1};
    down.pos = {-8, -6};
    uiButton(rt, "ruleReportDown", panel, "v", "RuleReport.scrollDown", down);
}
