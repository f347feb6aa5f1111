#pragma once
// Null-safe widget steps the garage screens share.
#include <string>

class Object;

namespace GarageUi {
void show(Object* o, bool on);
void setInteractable(Object* o, bool on);
void setText(Object* o, const std::string& text);
void setSprite(Object* o, const std::string& sprite);
void click();  // the button click of every screen
}  // namespace GarageUi
