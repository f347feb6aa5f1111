#include "game/editor/CustomizeLevel.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

CustomizeLevel* CustomizeLevel::instance() { return firstInstance<CustomizeLevel>(); }
void CustomizeLevel::awake() { claimFirstInstance(this); }
void CustomizeLevel::onDestroy() { releaseFirstInstance(this); }
void CustomizeLevel::describe(Describe& d) { d.op("Continue", [this] { Continue(); }); }
void CustomizeLevel::Continue() {}
