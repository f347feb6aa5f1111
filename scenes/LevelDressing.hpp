#pragma once
// The level's look: ground surfaces, painted markings and what stands around the level, laid out
// under the level's own object so they show and hide with it. Nothing here collides or triggers.
#include "scenes/LevelContent.hpp"

class Runtime;
class Object;

void buildLevelDressing(Runtime& rt, Object* parent, const LevelDef& l);
