#pragma once
// Names as the profile shows them, in capitals. ASCII letters and the accented Latin letters
// (à to þ) change case; every other byte passes through untouched, so a name in any script
// survives the conversion whole and no character is ever cut in two.
#include <string>

namespace ProfileText {
inline std::string upper(std::string s) {
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z') {
            s[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < s.size()) {
            // U+00E0..U+00FE is two bytes C3 A0..BE; its capital is 0x20 lower (but not ÷).
            unsigned char n = static_cast<unsigned char>(s[i + 1]);
            if (n >= 0xA0 && n <= 0xBE && n != 0xB7) s[i + 1] = static_cast<char>(n - 0x20);
            ++i;
        }
    }
    return s;
}
}  // namespace ProfileText
