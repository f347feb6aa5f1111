#pragma once
// A prop with a broken version of itself (layout reference only).
#include "engine/Component.hpp"

class Object;

class DestructibleProp : public Component {
    PL_COMPONENT(DestructibleProp)
  public:
    Object* destroyedVersion = nullptr;
    void describe(Describe& d) override;
};
