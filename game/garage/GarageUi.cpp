/*
 * Small widget helpers that do nothing when the object or the widget is missing, so screens can
 * pass optional references without testing them.
 */
#include "game/garage/GarageUi.hpp"

#include "engine/Object.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/AudioManager.hpp"

namespace GarageUi {
void show(Object* o, bool on) {
    if (o) o->setActive(on);
}
void setInteractable(Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->get<Button>()) b->interactable = on;
}
// The object's own Text wins; otherwise one among its children is used, so a button can be passed
// to change its label.
void setText(Object* o, const std::string& text) {
    if (!o) return;
    Text* t = o->get<Text>();
    if (!t) t = o->getInChildren<Text>(true);
    if (t) t->text = text;
}
void setSprite(Object* o, const std::string& sprite) {
    if (!o) return;
    if (auto* im = o->get<Image>()) im->sprite = sprite;
}
void click() {
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
}
}  // namespace GarageUi
