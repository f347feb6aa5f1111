#pragma once
// A renderer that draws into memory with SDL's software renderer: no window, no display needed.
// The icon, the frame benchmark and the renderer's tests use it; its pixels are the same ones a
// software-rendered window shows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Renderer.hpp"

class RendererOffscreen {
  public:
    RendererOffscreen(int width, int height,
                      std::string fontDir = "/usr/share/fonts/truetype/dejavu");
    ~RendererOffscreen();
    RendererOffscreen(const RendererOffscreen&) = delete;
    RendererOffscreen& operator=(const RendererOffscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    Renderer& renderer() { return *renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };
    Pixel pixel(int x, int y) const;
    // Clears to a fully transparent canvas (the icon keeps its corners see-through).
    void clearTransparent();
    bool savePng(const std::string& file, std::string* error = nullptr) const;

  private:
    struct Sdl;
    std::unique_ptr<Sdl> sdl_;
    std::unique_ptr<Renderer> renderer_;
    int width_, height_;
    std::string error_;
};

// What a picture file holds, for checks that a screenshot is not blank.
struct PngSummary {
    int width = 0, height = 0;
    int colours = 0;         // distinct colours (counted up to 100000)
    double brightShare = 0;  // share of pixels brighter than 200 in every channel
};
bool summarizePng(const std::string& file, PngSummary& out, std::string* error = nullptr);

// Every pixel of a picture file, row by row, for checks of where things were drawn.
struct PngPixels {
    int width = 0, height = 0;
    std::vector<RendererOffscreen::Pixel> pixels;
    RendererOffscreen::Pixel at(int x, int y) const { return pixels[y * width + x]; }
};
bool loadPng(const std::string& file, PngPixels& out, std::string* error = nullptr);
