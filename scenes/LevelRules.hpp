#pragma once
// The traffic-rule parts of a level scene: the notification panel with its penalty badge, the
// verdict toast and the signal widget on the level's interface, and per level the signs with their
// checker volumes, zebra crossings, traffic lights and traffic cars from the level data.
#include "scenes/LevelContent.hpp"

class Runtime;
class Object;

void buildRulePanel(Runtime& rt, Object* canvas);
// The picture of a sign as the road shows it, on `post` (no checker; the lesson demonstrations).
void buildSignPicture(Runtime& rt, Object* post, const SignDef& s);
// goal: the level's goal object (its spot sequence is where reverse guards go).
void buildLevelRules(Runtime& rt, Object* mission, const LevelDef& l, Object* goal);
