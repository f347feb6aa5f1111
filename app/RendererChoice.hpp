#pragma once
// Picks the window's SDL renderer: the hardware one where the machine has a graphics device, the
// software one otherwise (and for screenshots, whose pixels must be the same everywhere).
#include <string>

struct SDL_Window;
struct SDL_Renderer;

struct RendererChoice {
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    std::string description;  // "software (no graphics device)", "opengl (hardware)"...
};

// Call before the window's first renderer is made. forceSoftware: screenshots.
RendererChoice createWindowRenderer(SDL_Window* window, bool forceSoftware);

// True when the OpenGL implementation of the current context draws on the CPU (llvmpipe and
// the like): the window gains nothing from it and pays its memory.
bool isSoftwareRasterizer(const std::string& glRendererName);
