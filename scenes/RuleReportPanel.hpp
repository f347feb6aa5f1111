#pragma once
// The result screen's panel that explains the traffic rules of the run just played.
class Runtime;
class Object;

void buildRuleReportPanel(Runtime& rt, Object* canvas);
