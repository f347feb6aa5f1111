#include "app/RendererChoice.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/Text.hpp"

namespace {
// A graphics device the kernel knows of. Without one every "accelerated" renderer is a software
// OpenGL stack: a hundred megabytes of it to draw what SDL's own software renderer draws.
bool hasGraphicsDevice() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string n = e.path().filename().string();
        if (n.rfind("renderD", 0) == 0 || n.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned int kGlRenderer = 0x1F01;
    const unsigned char* s = get ? get(kGlRenderer) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

RendererChoice softwareRenderer(SDL_Window* window, const std::string& why) {
    // The software renderer draws into the window's own surface; SDL would otherwise present
    // that surface through OpenGL and load the whole GL stack for a copy.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererChoice c;
    c.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    c.software = true;
    c.description = "software (" + why + ")";
    return c;
}
}  // namespace

bool isSoftwareRasterizer(const std::string& glRendererName) {
    const std::string n = lowerAscii(glRendererName);
    for (const char* soft :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
        if (n.find(soft) != std::string::npos) return true;
    return false;
}

RendererChoice createWindowRenderer(SDL_Window* window, bool forceSoftware) {
    const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
    std::string askedFor = asked ? asked : "";
    if (forceSoftware && askedFor.empty()) return softwareRenderer(window, "screenshot");
    if (askedFor == "software") return softwareRenderer(window, "SDL_RENDER_DRIVER");
    if (askedFor.empty() && !hasGraphicsDevice())
        return softwareRenderer(window, "no graphics device");

    RendererChoice c;
    c.renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!c.renderer)
        return softwareRenderer(window, std::string("hardware failed: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(c.renderer, &info);
    std::string name = info.name ? info.name : "?";
    if (name.rfind("opengl", 0) == 0) {
        std::string gl = glRendererName();
        if (askedFor.empty() && isSoftwareRasterizer(gl)) {
            SDL_DestroyRenderer(c.renderer);
            return softwareRenderer(window, "OpenGL is " + gl);
        }
        if (!gl.empty()) name += " on " + gl;
    }
    c.description = name + " (hardware)";
    return c;
}
