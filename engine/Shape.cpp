#include "engine/Shape.hpp"

#include "engine/Describe.hpp"

void Shape::describe(Describe& d) {
    d.field("color", color);
    d.field("label", label);
    d.field("look", look);
}

void Camera::describe(Describe& d) {
    d.field("height", height);
    d.field("depth", depth);
}
