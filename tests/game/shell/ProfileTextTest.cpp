#include "game/shell/ProfileText.hpp"

#include <gtest/gtest.h>

#include <string>

TEST(ProfileText, CapitalsKeepEveryCharacterWhole) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Jessie", "JESSIE"},
        {"", ""},
        {"maría o'brien; DROP TABLE", "MARÍA O'BRIEN; DROP TABLE"},
        {"zoë ÷ ß", "ZOË ÷ ß"},        // no capital for ß in one character; ÷ is no letter
        {"Дмитрий 李", "Дмитрий 李"},  // other scripts pass through
        {"$(touch x)`rm`", "$(TOUCH X)`RM`"},
        {std::string("a\xC3", 2), std::string("A\xC3", 2)},  // a cut-off sequence stays as it is
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileText::upper(c.in), c.out) << c.in;
    std::string longName(100000, 'x');
    EXPECT_EQ(ProfileText::upper(longName), std::string(100000, 'X'));
}
