#pragma once
// The editor tabs' strip of buttons: the left and right arrows, the highlighted button and the
// scroll that keeps the highlight in view work alike on every tab.
#include <functional>
#include <vector>

class Component;
class Object;
class Scrollbar;

namespace SelectionStrip {

// Adds `fn` to the button on `o`, dropped when `owner` goes.
void bindButton(Object* o, const Component* owner, std::function<void()> fn);
// The arrows are pressable only while there is a button on their side of `index`.
void setArrows(Object* left, Object* right, int index, int count);
// Highlights the button at `index` and dims the others; `withText` recolours their labels too.
void highlight(const std::vector<Object*>& buttons, int index, bool withText = true);
// Slides the strip's scrollbar to `to`, replacing a slide still running.
void scrollTo(Component* owner, Scrollbar* sb, float to, float seconds);

}  // namespace SelectionStrip
