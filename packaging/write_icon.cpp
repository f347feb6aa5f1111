// Writes the game's icon as PNG at build time: parkline_icon FILE [SIZE]. Needs no display.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Icon.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: parkline_icon FILE [SIZE]\n");
        return 2;
    }
    int size = argc > 2 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "parkline_icon: size must be 16 to 1024 pixels\n");
        return 2;
    }
    std::string err;
    if (!writeIcon(argv[1], size, &err)) {
        std::fprintf(stderr, "parkline_icon: %s\n", err.c_str());
        return 1;
    }
    return 0;
}
