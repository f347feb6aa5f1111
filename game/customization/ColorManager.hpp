#pragma once
// Paints a vehicle's body: the fitted colour whenever the vehicle becomes active, the previewed
// one while the paint panel drives it. Colour 0 is the vehicle's own, from its colour text.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Shape;

class ColorManager : public Component {
    PL_COMPONENT(ColorManager)
  public:
    Shape* bodyMaterial = nullptr;
    std::vector<Color> colors;          // by colour index; entry 0 is replaced by the default
    std::string defaultHexaColorValue;  // e.g. "#D83A3A"
    Color stockColor = Color::white();  // the fallback when that text is not a colour
    int carId = 0;
    int applied = -1;

    void awake() override;
    void onEnable() override;
    void describe(Describe& d) override;
    // The vehicle's own colour: the parsed text, or the stock colour (with a log line).
    Color defaultColor() const;
    void changeColor(int colorId);
};
