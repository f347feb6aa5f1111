#pragma once
// One fitting as it looks from above: what kind of part it is, its drawing style and colour. The
// managers show and hide the objects that carry these; the renderer draws the shown ones on the
// car they belong to.
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "game/customization/CustomKeys.hpp"

class CarPart : public Component {
    PL_COMPONENT(CarPart)
  public:
    PartKind kind = PartKind::Spoiler;
    std::string style;
    Color color = Color::white();
    void describe(Describe& d) override;
};
