/*
 * Takes the text out of the Text component and lets a coroutine put it back, one letter per
 * letterPause seconds. The message has to be read and counted before the text is cleared, and an
 * earlier typing routine is stopped first so that two never append to the same text.
 */
#include "game/ui/TextTyper.hpp"

#include <vector>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"

namespace {
// A letter is a whole UTF-8 sequence, so a name in any script is never typed half a letter at
// a time.
std::vector<std::string> letters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t k = 0; k < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[k]);
        // The top bits of the first byte give the length: 0xC3 shifted right by 5 is 6, so two
        // bytes. A stray continuation byte counts as one letter, which keeps the loop moving.
        size_t len = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 1;
        // A sequence cut off by the end of the string yields the bytes that are left.
        if (k + len > s.size()) len = s.size() - k;
        out.push_back(s.substr(k, len));
        k += len;
    }
    return out;
}
}  // namespace

void TextTyper::onEnable() {
    textComp = obj().get<Text>();
    if (!textComp) return;
    message = textComp->text;
    TotalChar = static_cast<int>(letters(message).size());
    textComp->text.clear();
    rt().routines.stop(this, "typeText");
    rt().routines.start(this, "typeText", typeText());
}

void TextTyper::describe(Describe& d) {
    d.field("letterPause", letterPause);
    d.field("message", message);
    d.field("textComp", textComp);
    d.field("TotalChar", TotalChar);
    d.field("i", i);
}

Routine TextTyper::typeText() {
    for (const std::string& letter : letters(message)) {
        if (textComp) textComp->text += letter;
        ++i;
        if (i == TotalChar) co_await NextFrame{};
        co_await WaitSeconds{letterPause};
    }
}
