/*
 * Draws with SDL into a surface in memory, then reads the result back pixel by pixel or saves it
 * as a PNG; the free functions load PNGs for inspection. The constructor builds the surface, the
 * software renderer and the Renderer in that order and stops at the first failure, leaving its
 * message in error_, so check ok() before calling renderer(). SDL may still hold queued drawing,
 * which is why both readers flush first.
 */
#include "app/RendererOffscreen.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

struct RendererOffscreen::Sdl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The renderer draws into the surface's pixels, so it has to go before the surface is freed.
    ~Sdl() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

RendererOffscreen::RendererOffscreen(int width, int height, std::string fontDir)
    : sdl_(std::make_unique<Sdl>()), width_(width), height_(height) {
    sdl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sdl_->surface) {
        error_ = std::string("cannot make a drawing surface: ") + SDL_GetError();
        return;
    }
    sdl_->renderer = SDL_CreateSoftwareRenderer(sdl_->surface);
    if (!sdl_->renderer) {
        error_ = std::string("cannot start the software renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_->renderer, std::move(fontDir));
}

RendererOffscreen::~RendererOffscreen() {
    renderer_.reset();  // its textures belong to the SDL renderer, which goes next
    sdl_.reset();
}

// A point off the canvas gives the default pixel 0,0,0,0, which looks the same as one cleared to
// transparent.
RendererOffscreen::Pixel RendererOffscreen::pixel(int x, int y) const {
    if (!sdl_->surface || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    SDL_RenderFlush(sdl_->renderer);
    SDL_Surface* s = sdl_->surface;
    Uint32 v;
    // Rows lie pitch bytes apart, which can be more than width * 4. SDL_GetRGBA then picks the
    // channels out by the surface's own format.
    SDL_memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Pixel p;
    SDL_GetRGBA(v, s->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

void RendererOffscreen::clearTransparent() {
    if (!sdl_->renderer) return;
    SDL_SetRenderDrawBlendMode(sdl_->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_->renderer, 0, 0, 0, 0);
    SDL_RenderClear(sdl_->renderer);
    // Drawing after a clear blends, whatever mode was set before it.
    SDL_SetRenderDrawBlendMode(sdl_->renderer, SDL_BLENDMODE_BLEND);
}

bool RendererOffscreen::savePng(const std::string& file, std::string* error) const {
    if (!sdl_->surface) {
        if (error) *error = error_;
        return false;
    }
    SDL_RenderFlush(sdl_->renderer);
    if (IMG_SavePNG(sdl_->surface, file.c_str()) != 0) {
        if (error) *error = std::string("cannot write ") + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool loadPng(const std::string& file, PngPixels& out, std::string* error) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        if (error) *error = std::string("cannot read ") + file + ": " + IMG_GetError();
        return false;
    }
    // RGBA32 fixes the order of the bytes, not of the bits in a word, so p[0] to p[3] below are
    // red, green, blue and alpha on any machine.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) {
        if (error) *error = std::string("cannot convert ") + file + ": " + SDL_GetError();
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            out.pixels[static_cast<size_t>(y) * s->w + x] = {p[0], p[1], p[2], p[3]};
        }
    SDL_FreeSurface(s);
    return true;
}

bool summarizePng(const std::string& file, PngSummary& out, std::string* error) {
    PngPixels px;
    if (!loadPng(file, px, error)) return false;
    out.width = px.width;
    out.height = px.height;
    std::unordered_set<Uint32> colours;
    long bright = 0;
    for (const auto& p : px.pixels) {
        // Each channel gets its own byte, so colours that differ only in alpha count as two.
        Uint32 v = Uint32(p.r) | Uint32(p.g) << 8 | Uint32(p.b) << 16 | Uint32(p.a) << 24;
        if (colours.size() < 100000) colours.insert(v);
        bright += p.r > 200 && p.g > 200 && p.b > 200;
    }
    out.colours = static_cast<int>(colours.size());
    out.brightShare = px.pixels.empty() ? 0 : static_cast<double>(bright) / px.pixels.size();
    return true;
}
