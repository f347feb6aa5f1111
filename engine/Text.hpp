#pragma once
// Small text helpers shared by the layers that read names typed by people or found in files.
#include <cctype>
#include <string>

// ASCII lower case: key names, file extensions and driver names are compared without case.
inline std::string lowerAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
