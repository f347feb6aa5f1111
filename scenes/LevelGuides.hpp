#pragma once
// The parts of a level scene that teach: the road-sign guide panel, the controls tutorial, the
// holder of the optional control buttons, and per level its start-prompt settings and guide
// boxes, as the level data gives them.
class Runtime;
class Object;
struct LevelDef;

// The guide panel and the controls tutorial on a canvas above the driving controls, and the
// holder of the optional buttons. skipButton: the skip button of the opening flight.
void buildGuideUi(Runtime& rt, Object* skipButton);
// On a level's mission object: its start prompts, its guide boxes and its controls tutorial.
void buildLevelPrompts(Runtime& rt, Object* mission, const LevelDef& level);
