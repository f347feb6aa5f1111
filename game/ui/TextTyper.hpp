#pragma once
// Types the text of its object out letter by letter each time the object is shown.
#include <string>

#include "engine/Component.hpp"

class Text;
class Routine;

class TextTyper : public Component {
    PL_COMPONENT(TextTyper)
  public:
    float letterPause = 0.2f;
    std::string message;
    Text* textComp = nullptr;
    int TotalChar = 0;  // letters of the message
    int i = 0;          // letters typed so far; kept across showings

    void onEnable() override;
    void describe(Describe& d) override;

  private:
    Routine typeText();
};
