#include "app/Renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "app/RendererAids.hpp"
#include "app/RendererCarParts.hpp"
#include "app/RendererCars.hpp"
#include "app/RendererGuides.hpp"
#include "app/RendererIcons.hpp"
#include "app/RendererSprites.hpp"
#include "app/RendererUi.hpp"
#include "app/RendererWorld.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Vehicle.hpp"
#include "engine/Widgets.hpp"
#include "engine/WorldLight.hpp"

namespace {
constexpr float kRefW = 1280.0f, kRefH = 720.0f;
constexpr float kPi = 3.14159265358979f;

SDL_Color toSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Color scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
Color withAlpha(Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}

int utf8Length(const std::string& s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// Opaque fills overwrite the output: blending them would cost the software renderer a read and a
// mix per pixel for the same result. The draw mode is left on blending, which everyone else
// drawing on this renderer expects.
// The world's light is multiplied into every colour as it is submitted, so a dark level costs
// no more than a bright one: no pass over the whole output.
struct Target {
    SDL_Renderer* r;
    bool blendEveryFill;  // the slow way, kept to compare pictures against
    int w = 0, h = 0;     // the size of what is drawn on; 0: the renderer's output
    Color light{1, 1, 1, 1};
    bool add = false;  // light falling on the ground: added to what is there
    SDL_Color sdl(Color c) const {
        return toSdl({c.r * light.r, c.g * light.g, c.b * light.b, c.a});
    }
};

void targetSize(const Target& t, int& w, int& h) {
    if (t.w > 0 && t.h > 0) {
        w = t.w;
        h = t.h;
        return;
    }
    SDL_GetRendererOutputSize(t.r, &w, &h);
}

class FillMode {
  public:
    FillMode(Target t, SDL_Color c)
        : r_(t.r), opaque_(c.a == 255 && !t.blendEveryFill && !t.add), add_(t.add) {
        if (opaque_) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        if (add_) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_ADD);
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    }
    ~FillMode() {
        if (opaque_ || add_) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    }
    FillMode(const FillMode&) = delete;
    FillMode& operator=(const FillMode&) = delete;

  private:
    SDL_Renderer* r_;
    bool opaque_, add_;
};

// The open grass round a level, under its grain.
constexpr Color kOpenGrass{58 / 255.0f, 104 / 255.0f, 56 / 255.0f, 1};

// Rounds a crossing to the pixel edge it falls nearest; spans are half open, so two fills that
// share an edge meet without a gap or a twice-mixed seam. Faster than lround, and the same for
// every x a span can keep (negative ones are clipped to 0 either way).
int pixelEdge(float x) {
    return static_cast<int>(std::floor(x + 0.5f));
}

// Convex polygon as a triangle fan. The software rasteriser is slow on big triangles, so shapes
// that are plain rectangles on screen, or that cover the whole output (the ground), are filled as
// rectangles instead.
void fan(Target t, const std::vector<Vec2>& pts, Color c) {
    SDL_Renderer* r = t.r;
    if (pts.size() < 3 || c.a <= 0.001f) return;
    SDL_Color col = t.sdl(c);
    if (pts.size() == 4) {
        auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
        bool aligned = (same(pts[0].x, pts[3].x) && same(pts[1].x, pts[2].x) &&
                        same(pts[0].y, pts[1].y) && same(pts[2].y, pts[3].y)) ||
                       (same(pts[0].y, pts[3].y) && same(pts[1].y, pts[2].y) &&
                        same(pts[0].x, pts[1].x) && same(pts[2].x, pts[3].x));
        if (aligned) {
            float x0 = std::min({pts[0].x, pts[1].x, pts[2].x, pts[3].x});
            float x1 = std::max({pts[0].x, pts[1].x, pts[2].x, pts[3].x});
            float y0 = std::min({pts[0].y, pts[1].y, pts[2].y, pts[3].y});
            float y1 = std::max({pts[0].y, pts[1].y, pts[2].y, pts[3].y});
            SDL_FRect f{x0, y0, x1 - x0, y1 - y0};
            FillMode mode(t, col);
            SDL_RenderFillRectF(r, &f);
            return;
        }
    }
    int ow = 0, oh = 0;
    targetSize(t, ow, oh);
    float fw = static_cast<float>(ow), fh = static_cast<float>(oh);
    if (insideConvex(pts, {0, 0}) && insideConvex(pts, {fw, 0}) && insideConvex(pts, {fw, fh}) &&
        insideConvex(pts, {0, fh})) {
        FillMode mode(t, col);
        SDL_RenderFillRect(r, nullptr);
        return;
    }
    // Row by row: one span per pixel row, all filled in one call. Far cheaper than triangles on
    // the software renderer and no dearer on the others.
    float y0 = pts[0].y, y1 = pts[0].y;
    for (const Vec2& p : pts) {
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    int top = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f)));
    int bottom = std::min(oh - 1, static_cast<int>(std::floor(y1 - 0.5f)));
    if (bottom < top) return;
    // Edge by edge, each over its own rows only: a rounded outline has many edges, but each
    // crosses few rows.
    const size_t rowsN = static_cast<size_t>(bottom - top + 1);
    static thread_local std::vector<float> los, his;
    los.assign(rowsN, 1e30f);
    his.assign(rowsN, -1e30f);
    for (size_t k = 0; k < pts.size(); ++k) {
        const Vec2 a = pts[k], b = pts[(k + 1) % pts.size()];
        if (a.y == b.y) continue;
        const float ylo = std::min(a.y, b.y), yhi = std::max(a.y, b.y);
        // Pixel row y samples at y + 0.5, taken when ylo <= y + 0.5 < yhi.
        const int r0 = std::max(top, static_cast<int>(std::ceil(ylo - 0.5f)));
        const int r1 = std::min(bottom, static_cast<int>(std::ceil(yhi - 0.5f)) - 1);
        const float slope = (b.x - a.x) / (b.y - a.y);
        for (int y = r0; y <= r1; ++y) {
            const float x = a.x + (y + 0.5f - a.y) * slope;
            const size_t i = static_cast<size_t>(y - top);
            los[i] = std::min(los[i], x);
            his[i] = std::max(his[i], x);
        }
    }
    static thread_local std::vector<SDL_Rect> rows;
    rows.clear();
    for (size_t i = 0; i < rowsN; ++i) {
        const int x0 = std::max(0, pixelEdge(los[i]));
        const int x1 = std::min(ow, pixelEdge(his[i]));
        if (x1 > x0) rows.push_back({x0, top + static_cast<int>(i), x1 - x0, 1});
    }
    if (rows.empty()) return;
    FillMode mode(t, col);
    SDL_RenderFillRects(r, rows.data(), static_cast<int>(rows.size()));
}

// A band between two outlines of the same point count (rings, outlines, arcs): closed, the ground
// between two loops; open, the ground between two polylines, closed at their ends. Filled row by
// row by the even-odd rule, in one call: the software renderer fills a triangle by testing every
// pixel of the box round it, which for a long thin band turned on screen is most of the output.
void band(Target t, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color c,
          bool closed) {
    if (outer.size() < 2 || outer.size() != inner.size() || c.a <= 0.001f) return;
    int ow = 0, oh = 0;
    targetSize(t, ow, oh);
    const size_t n = outer.size();
    struct Edge {
        Vec2 a, b;
    };
    static thread_local std::vector<Edge> edges;
    edges.clear();
    auto edge = [&](Vec2 a, Vec2 b) {
        if (a.y != b.y) edges.push_back({a, b});
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        edge(outer[i], outer[i + 1]);
        edge(inner[i], inner[i + 1]);
    }
    if (closed) {
        edge(outer[n - 1], outer[0]);
        edge(inner[n - 1], inner[0]);
    } else {
        edge(outer[n - 1], inner[n - 1]);
        edge(inner[0], outer[0]);
    }
    if (edges.empty()) return;
    float y0 = 1e30f, y1 = -1e30f;
    for (const Edge& e : edges) {
        y0 = std::min({y0, e.a.y, e.b.y});
        y1 = std::max({y1, e.a.y, e.b.y});
    }
    const int top = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f)));
    const int bottom = std::min(oh - 1, static_cast<int>(std::floor(y1 - 0.5f)));
    if (bottom < top) return;
    const size_t rowsN = static_cast<size_t>(bottom - top + 1);
    // Crossings bucketed by row: counted, then placed, then each row's few sorted.
    static thread_local std::vector<int> start;
    static thread_local std::vector<float> xs;
    start.assign(rowsN + 1, 0);
    auto rowsOf = [&](const Edge& e, int& r0, int& r1) {
        const float lo = std::min(e.a.y, e.b.y), hi = std::max(e.a.y, e.b.y);
        // Pixel row y samples at y + 0.5, taken when lo <= y + 0.5 < hi.
        r0 = std::max(top, static_cast<int>(std::ceil(lo - 0.5f)));
        r1 = std::min(bottom, static_cast<int>(std::ceil(hi - 0.5f)) - 1);
    };
    for (const Edge& e : edges) {
        int r0, r1;
        rowsOf(e, r0, r1);
        for (int y = r0; y <= r1; ++y) ++start[static_cast<size_t>(y - top) + 1];
    }
    for (size_t i = 0; i < rowsN; ++i) start[i + 1] += start[i];
    xs.resize(static_cast<size_t>(start[rowsN]));
    static thread_local std::vector<int> fill;
    fill.assign(start.begin(), start.end() - 1);
    for (const Edge& e : edges) {
        int r0, r1;
        rowsOf(e, r0, r1);
        const float k = (e.b.x - e.a.x) / (e.b.y - e.a.y);
        for (int y = r0; y <= r1; ++y)
            xs[static_cast<size_t>(fill[static_cast<size_t>(y - top)]++)] =
                e.a.x + (y + 0.5f - e.a.y) * k;
    }
    static thread_local std::vector<SDL_Rect> rows;
    rows.clear();
    for (size_t i = 0; i < rowsN; ++i) {
        float* b = xs.data() + start[i];
        float* e = xs.data() + start[i + 1];
        std::sort(b, e);
        const int y = top + static_cast<int>(i);
        for (float* p = b; p + 1 < e; p += 2) {
            const int x0 = std::max(0, pixelEdge(p[0]));
            const int x1 = std::min(ow, pixelEdge(p[1]));
            if (x1 > x0) rows.push_back({x0, y, x1 - x0, 1});
        }
    }
    if (rows.empty()) return;
    FillMode mode(t, t.sdl(c));
    SDL_RenderFillRects(t.r, rows.data(), static_cast<int>(rows.size()));
}

struct TextEntry {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
};

// A drawing from content/art at one pixel size; tex stays empty when the file cannot be drawn,
// so a broken file is read once, not every frame.
struct ArtEntry {
    SDL_Texture* tex = nullptr;
    uint64_t lastUsed = 0;
};

// Drawings are made at a few sizes only: each step is an eighth of an octave, so a camera flying in
// makes a handful of textures, not one per frame.
int artPixels(float px) {
    px = std::clamp(px, 8.0f, 1024.0f);
    int k = static_cast<int>(std::ceil(std::log2(px) * 8.0f));
    return static_cast<int>(std::lround(std::pow(2.0, k / 8.0)));
}

#ifdef PARKLINE_CONTENT_DIR
const char* const kDefaultArtDir = PARKLINE_CONTENT_DIR "/art";
#else
const char* const kDefaultArtDir = "content/art";
#endif
}  // namespace

Letterbox Letterbox::fit(int outW, int outH) {
    Letterbox lb;
    lb.outW = std::max(outW, 1);
    lb.outH = std::max(outH, 1);
    lb.scale = std::min(lb.outW / kRefW, lb.outH / kRefH);
    lb.offsetX = (lb.outW - kRefW * lb.scale) * 0.5f;
    lb.offsetY = (lb.outH - kRefH * lb.scale) * 0.5f;
    return lb;
}

Vec2 Letterbox::toReference(float px, float py) const {
    return {(px - offsetX) / scale, (py - offsetY) / scale};
}

Vec2 Letterbox::toOutput(float rx, float ry) const {
    return {offsetX + rx * scale, offsetY + ry * scale};
}

struct Renderer::Impl {
    SDL_Renderer* r = nullptr;
    bool blendEveryFill = false;
    // While the world is drawn its colours are seen in the level's light; the UI never is.
    // Ground tiles are painted in the light, lamps' pools and all: a tinted copy would cost the
    // software renderer far more than a plain one.
    bool inWorld = false;
    Color light{1, 1, 1, 1};
    float dark = 0;             // 0 by day, 1 at night
    bool poolsInTiles = false;  // this frame's ground tiles hold the lamps' pools
    std::vector<Shape*> pools;  // the shapes that throw a pool of light this frame
    Color worldLight() const { return inWorld ? light : Color::white(); }
    Target target() const { return {r, blendEveryFill, offW, offH, worldLight()}; }
    // Light sources keep their own colour whatever the light.
    Target lamps(bool add) const { return {r, blendEveryFill, offW, offH, Color::white(), add}; }
    // The live level's light, taken once a frame before anything is drawn.
    void takeLight() {
        const TimeOfDay tod = currentTimeOfDay();
        light = worldLightColor(tod);
        dark = tod == TimeOfDay::Night ? 1.0f : tod == TimeOfDay::Dusk ? 0.5f : 0.0f;
    }
    Color lit(Color c) const {
        const Color l = worldLight();
        return {c.r * l.r, c.g * l.g, c.b * l.b, c.a};
    }
    // The size of the texture being painted (a ground tile, a UI picture), 0 while on the output.
    int offW = 0, offH = 0;
    std::string fontDir;
    bool ttfUp = false;
    bool fontsOk = false;
    std::string fontProblem;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::unordered_map<std::string, TextEntry> cache;
    uint64_t frame = 0;
    Letterbox lb;
    DrawReport* report = nullptr;
    bool fixedClear = false;
    Color clear;
    std::string artDir = kDefaultArtDir;
    std::unordered_map<std::string, ArtEntry> art;
    std::set<std::string> problems;
    TyreMarks tyreMarks;
    double now = 0;
    WorldView view;  // the last world view drawn, for what is drawn over the world

    ~Impl() {
        dropTiles();
        dropPictures();
        for (auto& [_, e] : cache) SDL_DestroyTexture(e.tex);
        for (auto& [_, e] : art)
            if (e.tex) SDL_DestroyTexture(e.tex);
        for (auto& [_, f] : fonts) TTF_CloseFont(f);
        if (ttfUp) TTF_Quit();
    }

    std::string fontPath(bool bold) const {
        return fontDir + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    }

    TTF_Font* font(int px, bool bold) {
        if (!fontsOk) return nullptr;
        auto key = std::make_pair(px, bold);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(fontPath(bold).c_str(), px);
        if (!f && bold) f = TTF_OpenFont(fontPath(false).c_str(), px);  // regular will do
        fonts[key] = f;
        return f;
    }

    void updateLetterbox() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        lb = Letterbox::fit(w, h);
    }

    SDL_FRect out(const ScreenRect& rr) const {
        return {lb.offsetX + rr.x * lb.scale, lb.offsetY + rr.y * lb.scale, rr.w * lb.scale,
                rr.h * lb.scale};
    }

    void rect(const SDL_FRect& f, Color c) {
        if (c.a <= 0.001f || f.w <= 0 || f.h <= 0) return;
        FillMode mode(target(), toSdl(c));
        SDL_RenderFillRectF(r, &f);
    }

    void frameRect(const SDL_FRect& f, Color c, float t) {
        rect({f.x, f.y, f.w, t}, c);
        rect({f.x, f.y + f.h - t, f.w, t}, c);
        rect({f.x, f.y + t, t, f.h - 2 * t}, c);
        rect({f.x + f.w - t, f.y + t, t, f.h - 2 * t}, c);
    }

    // White letters serve for measuring; drawn ones are made in their colour, as a copy that is
    // not tinted takes the software renderer's fast path.
    TextEntry* textTexture(const std::string& s, int px, bool bold, int wrapPx, HAlign align,
                           SDL_Color colour = {255, 255, 255, 255}) {
        std::string key = s;
        key += '\x1f';
        key += std::to_string(px) + (bold ? "b" : "r") + std::to_string(wrapPx) +
               std::to_string(static_cast<int>(align));
        const bool white = colour.r == 255 && colour.g == 255 && colour.b == 255;
        if (!white) key += '#' + std::to_string((colour.r << 16) | (colour.g << 8) | colour.b);
        if (auto it = cache.find(key); it != cache.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        TTF_Font* f = font(px, bold);
        if (!f) return nullptr;
        TTF_SetFontWrappedAlign(f, align == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
        SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(
            f, s.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255},
            static_cast<Uint32>(std::max(wrapPx, 0)));
        if (!surf) return nullptr;
        TextEntry e;
        e.tex = SDL_CreateTextureFromSurface(r, surf);
        e.w = surf->w;
        e.h = surf->h;
        e.lastUsed = frame;
        SDL_FreeSurface(surf);
        if (!e.tex) return nullptr;
        SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        return &(cache[key] = e);
    }

    // Texts change every frame (timers, speed); drop the ones nobody drew for a while.
    void sweepCache() {
        if (frame % 120 != 0) return;
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.lastUsed + 240 < frame) {
                SDL_DestroyTexture(it->second.tex);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Text in output pixels inside box, vertically centred.
    void drawText(const std::string& s, const SDL_FRect& box, int px, Color c, HAlign align,
                  bool bold, bool wrap) {
        if (s.empty() || px < 1 || c.a <= 0.001f) return;
        if (report) report->texts.push_back(s);
        int wrapPx = wrap ? std::max(1, static_cast<int>(box.w)) : 0;
        const SDL_Color col = toSdl(lit(c));
        if (TextEntry* e = textTexture(s, px, bold, wrapPx, align, col)) {
            float x = box.x;
            if (align == HAlign::Center) x = box.x + (box.w - e->w) * 0.5f;
            if (align == HAlign::Right) x = box.x + box.w - e->w;
            SDL_FRect dst{std::round(x), std::round(box.y + (box.h - e->h) * 0.5f),
                          static_cast<float>(e->w), static_cast<float>(e->h)};
            SDL_SetTextureAlphaMod(e->tex, col.a);
            SDL_RenderCopyF(r, e->tex, nullptr, &dst);
            return;
        }
        // No font: one box per character, so the player still sees where text would be.
        int n = utf8Length(s);
        float cw = px * 0.55f, gap = px * 0.12f, ch = px * 0.7f;
        float total = n * cw + (n - 1) * gap;
        float x = box.x;
        if (align == HAlign::Center) x = box.x + (box.w - total) * 0.5f;
        if (align == HAlign::Right) x = box.x + box.w - total;
        float y = box.y + (box.h - ch) * 0.5f;
        float t = std::max(1.0f, px * 0.08f);
        for (int i = 0; i < n; ++i) frameRect({x + i * (cw + gap), y, cw, ch}, c, t);
    }

    float lineWidth(const std::string& s, int px, bool bold) {
        if (s.empty()) return 0;
        int w = 0, h = 0;
        if (TTF_Font* f = font(px, bold); f && TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0)
            return static_cast<float>(w);
        int n = utf8Length(s);
        return n * px * 0.55f + (n - 1) * px * 0.12f;
    }

    // ------------------------------------------------------------ world

    void problem(const std::string& what) {
        if (problems.size() < 200 && problems.insert(what).second)
            spdlog::warn("[render] {}", what);
    }

    // The texture of drawing `name` at about px pixels seen in `light`, made on first use. The
    // light is painted into the drawing: a tinted copy costs the software renderer far more
    // than a plain one, every frame.
    SDL_Texture* artTexture(const std::string& name, float px, const std::string& who,
                            Color light) {
        int size = artPixels(px);
        std::string key = name + '@' + std::to_string(size);
        const SDL_Color l = toSdl(light);
        const bool white = l.r == 255 && l.g == 255 && l.b == 255;
        if (!white) key += '#' + std::to_string((l.r << 16) | (l.g << 8) | l.b);
        if (auto it = art.find(key); it != art.end()) {
            it->second.lastUsed = frame;
            return it->second.tex;
        }
        ArtEntry& e = art[key];
        e.lastUsed = frame;
        std::string path = artDir + "/" + name + ".svg";
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string doc = text.str();
        std::string why;
        if (!in && doc.empty()) {
            why = "cannot be read";
        } else if (doc.find("<svg") == std::string::npos) {
            why = "is not an SVG drawing";
        } else {
            SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
            SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
            if (rw) SDL_RWclose(rw);
            if (!surf) {
                why = std::string("does not parse: ") + IMG_GetError();
            } else {
                if (!white) surf = inLight(surf, l);
                e.tex = surf ? SDL_CreateTextureFromSurface(r, surf) : nullptr;
                SDL_FreeSurface(surf);
                if (!e.tex) why = std::string("cannot become a texture: ") + SDL_GetError();
            }
        }
        if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        if (!why.empty()) problem(path + " (" + who + ") " + why + "; drawn as a placeholder");
        return e.tex;
    }

    // surf (taken over) with every pixel's colour multiplied by l; null when it cannot be had.
    static SDL_Surface* inLight(SDL_Surface* surf, SDL_Color l) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surf);
        if (!rgba || SDL_LockSurface(rgba) != 0) return rgba;
        for (int y = 0; y < rgba->h; ++y) {
            auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                Uint8* p = row + 4 * x;
                p[0] = static_cast<Uint8>(p[0] * l.r / 255);
                p[1] = static_cast<Uint8>(p[1] * l.g / 255);
                p[2] = static_cast<Uint8>(p[2] * l.b / 255);
            }
        }
        SDL_UnlockSurface(rgba);
        return rgba;
    }

    void sweepArt() {
        if (frame % 120 != 0) return;
        for (auto it = art.begin(); it != art.end();) {
            // Broken drawings stay remembered, so they are reported and read only once.
            if (it->second.tex && it->second.lastUsed + 600 < frame) {
                SDL_DestroyTexture(it->second.tex);
                it = art.erase(it);
            } else {
                ++it;
            }
        }
    }

    struct Pen : LookPen {
        Impl& m;
        std::string who;  // the object being drawn, for messages
        explicit Pen(Impl& impl) : m(impl) {}
        void poly(const std::vector<Vec2>& pts, Color c) override { fan(m.target(), pts, c); }
        void band(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner,
                  Color c) override {
            ::band(m.target(), outer, inner, c, true);
        }
        void strip(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner,
                   Color c) override {
            ::band(m.target(), outer, inner, c, false);
        }
        void specks(const std::vector<Vec2>& centres, float size, Color c) override {
            if (centres.empty() || c.a <= 0.001f) return;
            std::vector<SDL_FRect> rects(centres.size());
            float h = size * 0.5f;
            for (size_t i = 0; i < centres.size(); ++i)
                rects[i] = {std::floor(centres[i].x - h), std::floor(centres[i].y - h), size, size};
            const Target t = m.target();
            FillMode mode(t, t.sdl(c));
            SDL_RenderFillRectsF(m.r, rects.data(), static_cast<int>(rects.size()));
        }
        bool art(const std::string& name, const LookFrame& f, float w, float h,
                 Color tint) override {
            float px = std::max(f.ex.length() * w, f.ez.length() * h);
            if (px < 1) return true;  // too small to see: nothing to miss
            SDL_Texture* tex = m.artTexture(name, px, who, m.worldLight());
            if (!tex) return false;
            SDL_Color col = toSdl(tint);
            if (std::fabs(f.ex.length() * w - f.ez.length() * h) < 0.5f) {
                // A round drawing (a crown, a bush) looks the same turned: an upright copy at
                // its own pixel size is a plain blit, far cheaper than mapping it on triangles.
                int size = artPixels(px);
                SDL_FRect dst{std::round(f.o.x - size * 0.5f), std::round(f.o.y - size * 0.5f),
                              static_cast<float>(size), static_cast<float>(size)};
                SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(tex, col.a);
                SDL_RenderCopyF(m.r, tex, nullptr, &dst);
                return true;
            }
            float hw = w * 0.5f, hh = h * 0.5f;
            // Up in the drawing is the object's forward.
            Vec2 a = f.at(-hw, hh), b = f.at(hw, hh), c = f.at(hw, -hh), d = f.at(-hw, -hh);
            SDL_Vertex v[4] = {{{a.x, a.y}, col, {0, 0}},
                               {{b.x, b.y}, col, {1, 0}},
                               {{c.x, c.y}, col, {1, 1}},
                               {{d.x, d.y}, col, {0, 1}}};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(m.r, tex, v, 4, idx, 6);
            return true;
        }
        bool hasArt(const std::string& name, const LookFrame& f, float w, float h) override {
            float px = std::max(f.ex.length() * w, f.ez.length() * h);
            return px < 1 || m.artTexture(name, px, who, m.worldLight()) != nullptr;
        }
        void label(const std::string& s, Vec2 centre, float w, int px, Color c) override {
            m.drawText(s, {centre.x - w * 0.5f, centre.y - px, w, px * 2.0f}, px, c, HAlign::Center,
                       true, false);
        }
        void problem(const std::string& what) override { m.problem(what); }
        void shine(const std::vector<Vec2>& pts, Color c, bool add) override {
            fan(m.lamps(add), pts, c);
        }
        float dark() const override { return m.dark; }
        bool poolsOnGround() const override { return m.poolsInTiles; }
    };

    // ------------------------------------------------------------ UI pictures

    // Plates and drawn pictures of the UI are the same from one frame to the next, but each is
    // dozens of fills, and the big see-through panels are mixed pixel by pixel. Each is painted
    // once into a texture and copied: a see-through copy has fast paths on the software renderer
    // that a mixed fill has not. Anything that moves or changes every frame (a sliding panel, a
    // turning wheel) is drawn directly until it rests.
    struct Picture {
        SDL_Texture* tex = nullptr;  // null: the picture has no drawn look
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    static constexpr size_t kMaxPictures = 64;
    // And at most this many pixels held in all (16 MiB): a count alone would let a few
    // screen-sized panels take the window past its memory budget.
    static constexpr size_t kMaxPicturePixels = size_t{4} << 20;
    size_t picturePixels = 0;
    static size_t pixelsOf(const Picture& p) {
        return p.tex ? static_cast<size_t>(p.w) * static_cast<size_t>(p.h) : 0;
    }
    std::unordered_map<std::string, Picture> pictures;
    // Per UI object (twice its id; its plate one more), the picture it asked for last and when.
    struct Asked {
        std::string key;
        uint64_t frame = 0;
    };
    std::unordered_map<uint64_t, Asked> lastKey;
    bool uiPictures = true;

    void dropPictures() {
        for (auto& [_, p] : pictures)
            if (p.tex) SDL_DestroyTexture(p.tex);
        pictures.clear();
        picturePixels = 0;
        lastKey.clear();
    }

    void evictPicture() {
        auto oldest = pictures.begin();
        for (auto it = pictures.begin(); it != pictures.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        if (oldest == pictures.end()) return;
        picturePixels -= pixelsOf(oldest->second);
        if (oldest->second.tex) SDL_DestroyTexture(oldest->second.tex);
        pictures.erase(oldest);
    }

    void sweepPictures() {
        if (frame % 120 != 0) return;
        for (auto it = pictures.begin(); it != pictures.end();) {
            if (it->second.lastUsed + 240 < frame) {
                picturePixels -= pixelsOf(it->second);
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = pictures.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = lastKey.begin(); it != lastKey.end();)
            it = it->second.frame + 240 < frame ? lastKey.erase(it) : std::next(it);
    }

    // Draws the picture `key` names in the box at (x, y), w x h output pixels, from its texture
    // when it has one; paint(x, y) draws it directly at a place, and says whether it drew
    // anything. The texture is made at the box's own fraction of a pixel, so a copy puts every
    // pixel where direct drawing would. Returns what paint would.
    // `margin`: output pixels round the box the picture may reach (a shadow, turned corners).
    template <class Paint>
    bool picture(uint64_t owner, std::string key, float x, float y, float w, float h, int margin,
                 const Paint& paint) {
        const float fx = std::floor(x), fy = std::floor(y);
        if (!uiPictures || tileTargetActive() || w * h < 64) return paint(x, y);
        auto bits = [](float v) {
            uint32_t u;
            std::memcpy(&u, &v, sizeof u);
            return std::to_string(u);
        };
        key += '|' + bits(x - fx) + ',' + bits(y - fy) + ',' + bits(w) + ',' + bits(h);
        auto copy = [&](Picture& pic) {
            pic.lastUsed = frame;
            if (!pic.tex) return false;
            const SDL_Rect dst{static_cast<int>(fx) - margin, static_cast<int>(fy) - margin, pic.w,
                               pic.h};
            SDL_RenderCopy(r, pic.tex, nullptr, &dst);
            if (report) ++report->uiPictures;
            return true;
        };
        if (auto it = pictures.find(key); it != pictures.end()) return copy(it->second);
        // Made when first seen, and again once it has stopped changing: a picture that moves
        // or changes every frame (a sliding panel) is drawn directly meanwhile.
        auto [last, fresh] = lastKey.try_emplace(owner);
        const bool changed = !fresh && last->second.key != key;
        last->second.key = key;
        last->second.frame = frame;
        if (changed) return paint(x, y);
        const int tw = static_cast<int>(std::ceil(w + (x - fx))) + 2 * margin;
        const int th = static_cast<int>(std::ceil(h + (y - fy))) + 2 * margin;
        const float px = x - fx + static_cast<float>(margin),
                    py = y - fy + static_cast<float>(margin);
        // Too big to keep beside the rest (a screen-sized panel): drawn directly.
        if (static_cast<size_t>(tw) * static_cast<size_t>(th) > kMaxPicturePixels / 4)
            return paint(x, y);
        Picture pic;
        bool drew = false;
        if (!paintPicture(
                tw, th, [&] { drew = paint(px, py); }, pic.tex))
            return paint(x, y);
        if (!drew && pic.tex) {
            SDL_DestroyTexture(pic.tex);
            pic.tex = nullptr;
        }
        pic.w = tw;
        pic.h = th;
        while (!pictures.empty() && (pictures.size() >= kMaxPictures ||
                                     picturePixels + pixelsOf(pic) > kMaxPicturePixels))
            evictPicture();
        picturePixels += pixelsOf(pic);
        // Copied from this frame on, so a picture that rests looks the same on every frame.
        return copy(pictures.emplace(key, pic).first->second);
    }

    bool tileTargetActive() const { return offW != 0; }

    // Paints draw() into a new tw x th texture with its see-through parts kept: painted once on
    // black and once on white, the two say each pixel's cover and its colour, whatever
    // primitives made it. False when the renderer cannot paint off screen.
    template <class Draw>
    bool paintPicture(int tw, int th, const Draw& draw, SDL_Texture*& out) {
        out = nullptr;
        SDL_Texture* tgt =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
        if (!tgt) return false;
        SDL_Texture* keep = SDL_GetRenderTarget(r);
        std::vector<Uint32> onBlack(static_cast<size_t>(tw) * th), onWhite(onBlack.size());
        bool ok = SDL_SetRenderTarget(r, tgt) == 0;
        DrawReport* keepReport = report;
        report = nullptr;  // what is painted here is reported when it is drawn
        offW = tw;
        offH = th;
        for (int pass = 0; ok && pass < 2; ++pass) {
            const Uint8 v = pass == 0 ? 0 : 255;
            SDL_SetRenderDrawColor(r, v, v, v, 255);
            SDL_RenderClear(r);
            draw();
            ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                      (pass == 0 ? onBlack : onWhite).data(), tw * 4) == 0;
        }
        offW = offH = 0;
        report = keepReport;
        SDL_SetRenderTarget(r, keep);
        SDL_DestroyTexture(tgt);
        if (!ok) return false;
        for (size_t i = 0; i < onBlack.size(); ++i) {
            const Uint32 b = onBlack[i], wv = onWhite[i];
            int cover = 0;
            Uint32 px = 0;
            for (int sh = 0; sh < 24; sh += 8) cover += ((wv >> sh) & 255) - ((b >> sh) & 255);
            cover = std::clamp(255 - (cover + 1) / 3, 0, 255);
            if (cover > 0) {
                px = static_cast<Uint32>(cover) << 24;
                for (int sh = 0; sh < 24; sh += 8) {
                    const int c = static_cast<int>((b >> sh) & 255);
                    px |= static_cast<Uint32>(std::min(255, (c * 255 + cover / 2) / cover)) << sh;
                }
            }
            onBlack[i] = px;
        }
        out = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tw, th);
        if (!out) return false;
        SDL_UpdateTexture(out, nullptr, onBlack.data(), tw * 4);
        SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
        return true;
    }

    // ------------------------------------------------------------ ground tiles

    // A dressed level's grounds (the open grass, then the surfaces under everything else) never
    // move, but their grain and wear cost thousands of small fills a frame. They are painted once
    // into square tiles fixed to the world, at the view's scale, and copied: a tile is a plain
    // copy on the software renderer. Tiles are dropped when the zoom or any ground changes; a
    // turned view (the chase camera) draws the grounds directly, as do frames while the zoom moves.
    struct GroundTile {
        SDL_Texture* tex = nullptr;
        uint64_t lastUsed = 0;
    };
    static constexpr int kTilePx = 256;
    // 40 tiles of 256 KiB: two screens' worth, so a drive does not remake what it just left.
    static constexpr size_t kMaxTiles = 40;
    std::unordered_map<uint64_t, GroundTile> tiles;
    uint64_t tilesKey = 0;       // what the tiles were painted from
    uint64_t lastGroundKey = 0;  // what the grounds were on the frame before
    bool groundTiles = true;
    Uint32 tileFormat = SDL_PIXELFORMAT_UNKNOWN;

    void dropTiles() {
        for (auto& [_, t] : tiles) SDL_DestroyTexture(t.tex);
        tiles.clear();
    }

    // Copies are cheapest in the output's own pixel format.
    Uint32 groundTileFormat() {
        if (tileFormat != SDL_PIXELFORMAT_UNKNOWN) return tileFormat;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r, &info);
        if (!(info.flags & SDL_RENDERER_SOFTWARE) && info.num_texture_formats > 0)
            tileFormat = info.texture_formats[0];
        else if (SDL_Window* w = SDL_RenderGetWindow(r))
            tileFormat = SDL_GetWindowPixelFormat(w);
        if (tileFormat == SDL_PIXELFORMAT_UNKNOWN) tileFormat = SDL_PIXELFORMAT_RGBA32;
        return tileFormat;
    }

    // Everything a ground's picture is made from, so a change to any of it remakes the tiles.
    static uint64_t groundKey(const std::vector<Shape*>& grounds, float ppm, bool blendAll,
                              Color light, const std::vector<Shape*>& pools) {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&](const void* p, size_t n) {
            const auto* b = static_cast<const unsigned char*>(p);
            for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
        };
        auto mixF = [&](float v) { mix(&v, sizeof v); };
        mixF(ppm);
        mix(&blendAll, sizeof blendAll);
        for (float v : {light.r, light.g, light.b}) mixF(v);
        for (const Shape* s : pools) {
            uint64_t id = s->obj().id();
            mix(&id, sizeof id);
            Vec3 p0 = s->obj().transformPoint({0, 0, 0}), pz = s->obj().transformPoint({0, 0, 1});
            for (float v : {p0.x, p0.z, pz.x, pz.z}) mixF(v);
        }
        for (const Shape* s : grounds) {
            const Object& o = s->obj();
            uint64_t id = o.id();
            mix(&id, sizeof id);
            Vec3 p0 = o.transformPoint({0, 0, 0}), px = o.transformPoint({1, 0, 0}),
                 pz = o.transformPoint({0, 0, 1});
            for (float v : {p0.x, p0.z, px.x, px.z, pz.x, pz.z, s->size.x, s->size.y, s->color.r,
                            s->color.g, s->color.b, s->color.a})
                mixF(v);
            mix(s->look.data(), s->look.size());
            for (Vec2 p : s->points) {
                mixF(p.x);
                mixF(p.y);
            }
        }
        return h;
    }

    // Paints tile (i, j): world x from i to i + 1 tiles, z from j to j + 1 (a tile is kTilePx
    // output pixels a side at ppm).
    SDL_Texture* paintTile(int i, int j, const std::vector<Shape*>& grounds, float ppm, Vec2 sun) {
        SDL_Texture* tex =
            SDL_CreateTexture(r, groundTileFormat(), SDL_TEXTUREACCESS_TARGET, kTilePx, kTilePx);
        if (!tex) return nullptr;
        SDL_Texture* keep = SDL_GetRenderTarget(r);
        if (SDL_SetRenderTarget(r, tex) != 0) {
            SDL_DestroyTexture(tex);
            return nullptr;
        }
        offW = offH = kTilePx;
        const float n = static_cast<float>(kTilePx), side = n / ppm;
        auto toTile = [&](float wx, float wz) {
            return Vec2{wx * ppm - static_cast<float>(i) * n,
                        static_cast<float>(j + 1) * n - wz * ppm};
        };
        // The tile's middle, and far enough round it for every speck, patch and crack that
        // reaches into it.
        const Vec2 mid{(static_cast<float>(i) + 0.5f) * side,
                       (static_cast<float>(j) + 0.5f) * side};
        const float reach = side * 0.75f + 6.0f;
        const SDL_Color grass = toSdl(lit(kOpenGrass));
        SDL_SetRenderDrawColor(r, grass.r, grass.g, grass.b, 255);
        SDL_RenderClear(r);
        Pen pen(*this);
        const Vec2 o = toTile(0, 0);
        drawOpenGrass(pen, frameFor(o, toTile(1, 0) - o, toTile(0, 1) - o, ppm, sun, mid, reach),
                      kOpenGrass);
        for (Shape* s : grounds) {
            if (s->look.empty()) {
                const Object& ob = s->obj();
                Vec3 p0 = ob.transformPoint({0, 0, 0});
                Vec3 ax = ob.transformPoint({1, 0, 0}) - p0, az = ob.transformPoint({0, 0, 1}) - p0;
                auto local = [&](float lx, float lz) {
                    return toTile(p0.x + ax.x * lx + az.x * lz, p0.z + ax.z * lx + az.z * lz);
                };
                drawShape(*s, local, s->size.x * 0.5f, s->size.y * 0.5f, ppm, local(0, 0));
                continue;
            }
            pen.who = s->look + ", object " + s->obj().name;
            drawWorldLook(pen, *s, shapeFrame(*s, toTile, ppm, sun, mid, reach));
        }
        for (Shape* s : pools) drawLightPool(pen, *s, shapeFrame(*s, toTile, ppm, sun, mid, reach));
        SDL_SetRenderTarget(r, keep);
        offW = offH = 0;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        return tex;
    }

    // Copies the tiles over the whole output; false when they cannot be had this frame and the
    // grounds must be drawn directly.
    bool drawGroundTiles(const std::vector<Shape*>& grounds, Vec2 look, Vec2 centre, float ppm,
                         Vec2 sun) {
        const uint64_t key = groundKey(grounds, ppm, blendEveryFill, light, pools);
        const bool settled = key == lastGroundKey;
        lastGroundKey = key;
        if (key != tilesKey) {
            if (!settled) return false;  // zooming or moving: tiles would be remade every frame
            dropTiles();
            tilesKey = key;
        }
        const int n = kTilePx;
        // The output pixel of world (0, 0), whole, so neighbouring tiles meet without a seam.
        const int baseX = static_cast<int>(std::lround(centre.x - look.x * ppm));
        const int baseY = static_cast<int>(std::lround(centre.y + look.y * ppm));
        auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
        const int i0 = floorDiv(-baseX, n), i1 = floorDiv(lb.outW - 1 - baseX, n);
        const int j0 = floorDiv(baseY - lb.outH, n), j1 = floorDiv(baseY - 1, n);
        const size_t wanted = static_cast<size_t>(i1 - i0 + 1) * static_cast<size_t>(j1 - j0 + 1);
        if (wanted > kMaxTiles) return false;
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) {
                const uint64_t k = (static_cast<uint64_t>(static_cast<uint32_t>(i)) << 32) |
                                   static_cast<uint32_t>(j);
                auto it = tiles.find(k);
                if (it == tiles.end()) {
                    if (tiles.size() >= kMaxTiles) evictTile();
                    SDL_Texture* tex = paintTile(i, j, grounds, ppm, sun);
                    if (!tex) return false;
                    it = tiles.emplace(k, GroundTile{tex, frame}).first;
                }
                it->second.lastUsed = frame;
                const SDL_Rect dst{baseX + i * n, baseY - (j + 1) * n, n, n};
                submitGroundTile(it->second.tex, dst);
                if (report) ++report->groundTiles;
            }
        return true;
    }

    void evictTile() {
        auto oldest = tiles.begin();
        for (auto it = tiles.begin(); it != tiles.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        if (oldest == tiles.end()) return;
        SDL_DestroyTexture(oldest->second.tex);
        tiles.erase(oldest);
    }

    // A ground tile was painted in its light: a plain copy.
    void submitGroundTile(SDL_Texture* tex, const SDL_Rect& dst) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_RenderCopy(r, tex, nullptr, &dst);
    }

    // Where shape s lies in output pixels (toOut maps world x, z there), and the part of it a
    // view of viewRadiusM metres round world point viewCentre shows.
    template <class F>
    static LookFrame shapeFrame(const Shape& s, const F& toOut, float ppm, Vec2 sun,
                                Vec2 viewCentre, float viewRadiusM) {
        const Object& o = s.obj();
        Vec3 p0 = o.transformPoint({0, 0, 0});
        Vec3 px3 = o.transformPoint({1, 0, 0}) - p0;
        Vec3 pz3 = o.transformPoint({0, 0, 1}) - p0;
        Vec2 ax{px3.x, px3.z}, az{pz3.x, pz3.z};
        Vec2 o0 = toOut(p0.x, p0.z);
        Vec2 ex = toOut(p0.x + ax.x, p0.z + ax.y) - o0, ez = toOut(p0.x + az.x, p0.z + az.y) - o0;
        Vec2 d{viewCentre.x - p0.x, viewCentre.y - p0.z};
        float lx = ax.x * ax.x + ax.y * ax.y, lz = az.x * az.x + az.y * az.y;
        Vec2 viewLocal{(d.x * ax.x + d.y * ax.y) / std::max(lx, 1e-6f),
                       (d.x * az.x + d.y * az.y) / std::max(lz, 1e-6f)};
        float scale = std::max(0.001f, std::min(ax.length(), az.length()));
        return frameFor(o0, ex, ez, ppm, sun, viewLocal, viewRadiusM / scale);
    }

    void drawWorld(Runtime& rt, Camera& cam) {
        // A tilted camera (the chase view) looks at the ground ahead of itself: the view centres
        // on that point a little below the middle, so the car sits in the clear part of the
        // screen with the road ahead (where the spot is) above it.
        const GroundProjection proj = groundProjection(cam);
        Vec3 cp = proj.look;
        bool tilted = proj.tilted;
        float yaw = proj.yawRad;
        float cs = std::cos(yaw), sn = std::sin(yaw);
        float ppm = lb.scale * kRefH / std::max(cam.height, 0.01f);
        float cx = lb.outW * 0.5f, cy = lb.outH * (tilted ? kTiltedViewCentre : 0.5f);
        float farY = std::max(cy, lb.outH - cy);
        float viewRadius = std::sqrt(cx * cx + farY * farY);
        view = {{cp.x, cp.z}, cs, sn, ppm, {cx, cy}};
        auto toOut = [&](float wx, float wz) {
            float dx = wx - cp.x, dz = wz - cp.z;
            float u = dx * cs - dz * sn, v = dx * sn + dz * cs;
            return Vec2{cx + u * ppm, cy - v * ppm};
        };
        // The sun stands high in the south-east: shadows fall a little north-west.
        const Vec2 sun = toOut(cp.x - 0.55f, cp.z + 0.35f) - toOut(cp.x, cp.z);

        std::vector<Shape*> shapes;
        for (Object* root : rt.roots())
            if (!root->pendingDestroy()) root->getAllInChildren<Shape>(shapes, false);
        std::stable_sort(shapes.begin(), shapes.end(),
                         [](Shape* a, Shape* b) { return a->order < b->order; });
        bool dressed = false;
        for (Shape* s : shapes)
            if (s->order == 0 && s->look.compare(0, 8, "surface.") == 0) {
                dressed = true;
                break;
            }
        Pen pen(*this);
        inWorld = true;
        pools.clear();
        if (dark > 0)
            for (Shape* s : shapes)
                if (s->enabled() && !s->obj().pendingDestroy() && throwsLightPool(*s))
                    pools.push_back(s);
        // The grounds at the bottom of the pile, which tiles can hold: surfaces and plain
        // shapes without a label.
        std::vector<Shape*> grounds;
        for (Shape* s : shapes) {
            if (!s->enabled() || s->obj().pendingDestroy()) continue;
            const bool plain = s->look.empty() && !s->obj().get<Vehicle>();
            if (s->order != 0 || !s->label.empty() ||
                !(plain || s->look.compare(0, 8, "surface.") == 0))
                break;
            grounds.push_back(s);
        }
        const bool upright = std::fabs(sn) < 1e-6f && cs > 0;
        bool tiled = false;
        if (dressed && groundTiles && !fixedClear && upright)
            tiled = drawGroundTiles(grounds, {cp.x, cp.z}, {cx, cy}, ppm, sun);
        else
            lastGroundKey = 0;  // tiles wait for two like frames in a row again
        poolsInTiles = tiled;
        size_t tiledShapes = tiled ? grounds.size() : 0;
        if (dressed && !tiled) {
            // The land round a dressed level is grass, with its grain fixed to the ground.
            const Vec2 o = toOut(0, 0);
            const LookFrame g = frameFor(o, toOut(1, 0) - o, toOut(0, 1) - o, ppm, sun,
                                         {cp.x, cp.z}, viewRadius / ppm);
            drawOpenGrass(pen, g, kOpenGrass);
        }

        // In the chase view the car stays put on screen, so on bare ground nothing shows that it
        // moves: a faint grid drawn over the ground (order 0) gives the eye something to pass.
        bool gridDone = !tilted || dressed;
        auto drawGrid = [&] {
            gridDone = true;
            const float step = 4.0f, half = 0.05f;
            float reachM = viewRadius / ppm + step;
            const Color line{0, 0, 0, 0.07f};
            float x0 = std::floor((cp.x - reachM) / step) * step;
            float z0 = std::floor((cp.z - reachM) / step) * step;
            for (float x = x0; x <= cp.x + reachM; x += step)
                fan(target(),
                    {toOut(x - half, cp.z - reachM), toOut(x + half, cp.z - reachM),
                     toOut(x + half, cp.z + reachM), toOut(x - half, cp.z + reachM)},
                    line);
            for (float z = z0; z <= cp.z + reachM; z += step)
                fan(target(),
                    {toOut(cp.x - reachM, z - half), toOut(cp.x + reachM, z - half),
                     toOut(cp.x + reachM, z + half), toOut(cp.x - reachM, z + half)},
                    line);
        };
        // Tyre marks lie on the paint, under everything that stands on the ground.
        bool marksDone = false;
        auto drawMarks = [&] {
            marksDone = true;
            tyreMarks.forget(now);
            tyreMarks.draw(
                pen, [&](Vec2 w) { return toOut(w.x, w.y); }, std::max(1.0f, 0.2f * ppm), now);
        };
        for (Shape* s : shapes) {
            if (!s->enabled() || s->obj().pendingDestroy()) continue;
            if (tiledShapes > 0) {  // in the tiles, which are in the same order
                --tiledShapes;
                if (report) ++report->shapes;
                continue;
            }
            if (!gridDone && s->order > 0) drawGrid();
            if (!marksDone && s->order > 1) drawMarks();
            Object& o = s->obj();
            // A vehicle's lamps are part of its drawing.
            if (Object* up = o.parent();
                up && s->order == 3 && up->get<Vehicle>() && up->get<Shape>())
                continue;
            Vec3 p0 = o.transformPoint({0, 0, 0});
            Vec3 px3 = o.transformPoint({1, 0, 0}) - p0;
            Vec3 pz3 = o.transformPoint({0, 0, 1}) - p0;
            float hx = s->size.x * 0.5f, hz = s->size.y * 0.5f;
            Vec2 ax{px3.x, px3.z}, az{pz3.x, pz3.z};
            float reach = (ax.length() * hx + az.length() * hz) * ppm;
            Vec2 centre = toOut(p0.x, p0.z);
            if ((centre - Vec2{cx, cy}).length() - reach > viewRadius) continue;
            auto local = [&](float lx, float lz) {
                return toOut(p0.x + ax.x * lx + az.x * lz, p0.z + ax.y * lx + az.y * lz);
            };
            if (report) ++report->shapes;
            Vec2 o0 = local(0, 0);
            Vec2 ex = local(1, 0) - o0, ez = local(0, 1) - o0;
            CarLook car;
            if (vehicleLook(*s, &car)) {
                LookFrame f = frameFor(o0, ex, ez, ppm, sun, {}, 0);
                noteTyres(*s, car, p0, ax, az, hx, hz);
                car.lightsOn = dark > 0;
                drawFittedCarLayer(r, *s, o0, ex, ez, CarLayer::Under, light);
                drawCarUnderBody(pen, f, hx, hz, car);
                drawCarBody(pen, f, hx, hz, car);
                drawFittedCarLayer(r, *s, o0, ex, ez, CarLayer::Paint, light);
                drawCarTop(pen, f, hx, hz, car);
                drawFittedCarLayer(r, *s, o0, ex, ez, CarLayer::Over, light);
                continue;
            }
            if (drawFittedCar(r, *s, o0, ex, ez, light)) continue;
            if (!s->look.empty()) {
                // With the middle of the view in the shape's own metres, for painters that
                // cover only what shows.
                LookFrame f = shapeFrame(*s, toOut, ppm, sun, {cp.x, cp.z}, viewRadius / ppm);
                pen.who = s->look + ", object " + o.name;
                drawWorldLook(pen, *s, f);
                drawLabel(*s, hx, hz, ppm, centre);
                continue;
            }
            // Overlays (the guide arrow, a signal's lit lamp) shine whatever the light.
            inWorld = s->order < 4;
            drawShape(*s, local, hx, hz, ppm, centre);
            inWorld = true;
        }
        if (!gridDone) drawGrid();
        if (!marksDone) drawMarks();
        inWorld = false;
    }

    static LookFrame frameFor(Vec2 o, Vec2 ex, Vec2 ez, float ppm, Vec2 sun, Vec2 viewLocal,
                              float viewRadiusM) {
        LookFrame f;
        f.o = o;
        f.ex = ex;
        f.ez = ez;
        f.ppm = ppm;
        f.sun = sun;
        f.viewLocal = viewLocal;
        f.viewRadius = viewRadiusM;
        return f;
    }

    // Rear wheels in world metres, and whether they mark the ground this frame.
    void noteTyres(const Shape& s, const CarLook& car, Vec3 p0, Vec2 ax, Vec2 az, float hx,
                   float hz) {
        Object& o = s.obj();
        auto* v = o.get<Vehicle>();
        auto* rb = o.get<Rigidbody>();
        if (!v || !rb) return;
        Vec3 vel = rb->velocity();
        Vec2 vg{vel.x, vel.z};
        float along = vg.x * az.x + vg.y * az.y, side = vg.x * ax.x + vg.y * ax.y;
        float speed = vg.length();
        bool locking = car.brake && std::fabs(along) > 5.5f;
        bool handBrake = v->controls.handBrake && speed > 3.0f;
        bool sliding = std::fabs(side) > 2.0f && speed > 3.0f;
        float rz = -hz * 0.66f, rx = hx * 0.9f;
        Vec2 l{p0.x + ax.x * -rx + az.x * rz, p0.z + ax.y * -rx + az.y * rz};
        Vec2 rr{p0.x + ax.x * rx + az.x * rz, p0.z + ax.y * rx + az.y * rz};
        tyreMarks.note(o.id(), l, rr, locking || handBrake || sliding, now);
    }

    void drawLabel(Shape& s, float hx, float hz, float ppm, Vec2 centre) {
        if (s.label.empty()) return;
        float w = 2 * std::min(hx, hz) * ppm;  // fits inside the shape whatever its turn
        int px = static_cast<int>(std::lround(w * 0.42f));
        float lw = lineWidth(s.label, std::max(px, 1), true);
        if (lw > w * 0.8f && lw > 0) px = static_cast<int>(px * (w * 0.8f) / lw);
        if (px >= 6)
            drawText(s.label, {centre.x - w, centre.y - w * 0.5f, 2 * w, w}, px, s.labelColor,
                     HAlign::Center, true, false);
    }

    template <class F>
    std::vector<Vec2> ellipse(F& local, float rx, float rz, int n, float phase) {
        std::vector<Vec2> pts(n);
        for (int i = 0; i < n; ++i) {
            float a = phase + 2 * kPi * i / n;
            pts[i] = local(std::sin(a) * rx, std::cos(a) * rz);
        }
        return pts;
    }

    template <class F>
    void drawShape(Shape& s, F& local, float hx, float hz, float ppm, Vec2 centre) {
        using K = Shape::Kind;
        Color c = s.color;
        bool sign = !s.label.empty() &&
                    (s.kind == K::Octagon || s.kind == K::Triangle || s.kind == K::Circle);
        std::vector<Vec2> outline;
        switch (s.kind) {
            case K::Box:
                if (!s.points.empty()) {
                    outline.clear();
                    for (Vec2 p : s.points) outline.push_back(local(p.x, p.y));
                    fan(target(), outline, c);
                    break;
                }
                [[fallthrough]];
            case K::Line: {
                // Markings stay visible when zoomed out: a line is never thinner than a pixel.
                float w = hx;
                if (s.kind == K::Line) w = std::max(hx, 0.5f / ppm);
                outline = {local(-w, -hz), local(w, -hz), local(w, hz), local(-w, hz)};
                fan(target(), outline, c);
                break;
            }
            case K::Circle:
                outline = ellipse(local, hx, hz, 40, 0);
                fan(target(), outline, c);
                break;
            case K::Octagon:
                outline = ellipse(local, hx, hz, 8, kPi / 8);
                fan(target(), outline, c);
                break;
            case K::Triangle:
                outline = {local(0, hz), local(hx, -hz), local(-hx, -hz)};
                fan(target(), outline, c);
                break;
            case K::Arrow: {
                float head = std::min(hz * 0.9f, hx * 1.2f);
                float shaft = hx * 0.4f;
                fan(target(),
                    {local(-shaft, -hz), local(shaft, -hz), local(shaft, hz - head),
                     local(-shaft, hz - head)},
                    c);
                fan(target(), {local(-hx, hz - head), local(hx, hz - head), local(0, hz)}, c);
                break;
            }
            case K::Ring: {
                float t = std::min(hx, hz) * 0.3f;
                band(target(), ellipse(local, hx, hz, 48, 0), ellipse(local, hx - t, hz - t, 48, 0),
                     c, true);
                break;
            }
            case K::Outline: {
                float t = std::max(0.12f, 1.5f / ppm);
                t = std::min(t, std::min(hx, hz));
                band(target(), {local(-hx, -hz), local(hx, -hz), local(hx, hz), local(-hx, hz)},
                     {local(-hx + t, -hz + t), local(hx - t, -hz + t), local(hx - t, hz - t),
                      local(-hx + t, hz - t)},
                     c, true);
                break;
            }
        }
        if (sign && outline.size() >= 3) {
            // A sign's rim in its text colour, as a stop sign's white border.
            std::vector<Vec2> inner(outline.size());
            for (size_t i = 0; i < outline.size(); ++i)
                inner[i] = centre + (outline[i] - centre) * 0.86f;
            band(target(), outline, inner, s.labelColor, true);
        }
        drawLabel(s, hx, hz, ppm, centre);
    }

    // ------------------------------------------------------------ UI

    void drawUi(Runtime& rt) {
        Button* hovered = hitTestButton(rt, rt.input.mouse.x, rt.input.mouse.y);
        for (Object* o : uiDrawList(rt)) {
            float alpha = effectiveAlpha(*o);
            if (alpha <= 0.001f) continue;
            if (report) ++report->uiObjects;
            ScreenRect sr = o->screenRect();
            SDL_FRect f = out(sr);
            Button* button = o->get<Button>();
            if (button && !button->enabled()) button = nullptr;

            auto* im = o->get<Image>();
            if (im && im->enabled()) {
                Color base = withAlpha(im->color, alpha), c = base;
                UiPlate plate;
                plate.scale = lb.scale;
                if (button) {
                    plate.kind = UiPlate::Kind::Button;
                    plate.disabled = !button->canBePressed();
                    plate.hovered = button == hovered;
                    plate.pressed = plate.hovered && rt.input.mouseDown && !plate.disabled;
                    // Drawn pictures dim for the state; plates show it in their own way.
                    if (plate.disabled)
                        c = withAlpha(scaled(c, 0.78f), 0.5f);
                    else if (plate.hovered)
                        c = scaled(c, plate.pressed ? 0.78f : 0.92f);
                }
                drawImage(*im, *o, f, c, &plate, base);
            }
            if (button && !button->icon.empty()) drawButtonIcon(*o, *button, f, alpha);
            if (auto* sb = o->get<Scrollbar>(); sb && sb->enabled())
                drawScrollbar(*sb, f, !im, alpha);
            if (auto* in = o->get<InputField>(); in && in->enabled())
                drawInputField(rt, *in, f, sr, !im, alpha);
            if (auto* t = o->get<Text>(); t && t->enabled()) {
                HAlign a = t->align == Text::Align::Left    ? HAlign::Left
                           : t->align == Text::Align::Right ? HAlign::Right
                                                            : HAlign::Center;
                const SDL_FRect box = besideIcon(*o, f);
                const int px = fitTextPx(t->text, t->fontSize, box.w, t->bold, a);
                const Color tc = withAlpha(t->color, alpha);
                // Light letters get a soft shadow, so they read over the bright ground of a
                // level as well as on a dark panel.
                if (0.3f * tc.r + 0.59f * tc.g + 0.11f * tc.b > 0.6f && !t->text.empty()) {
                    DrawReport* keep = report;  // the shadow is not a second text
                    report = nullptr;
                    const float d = std::max(1.0f, std::round(1.5f * lb.scale));
                    drawText(t->text, {box.x + d, box.y + d, box.w, box.h}, px,
                             {0, 0, 0, 0.55f * tc.a}, a, t->bold, true);
                    report = keep;
                }
                drawText(t->text, box, px, tc, a, t->bold, true);
            }
        }
    }

    // Where a button's icon sits: icon and label side by side in the middle of the face when the
    // label's line fits beside it (else the label alone); in the middle of a button without a
    // label.
    struct IconSlot {
        SDL_FRect icon;
        SDL_FRect label;  // the box the label is drawn in
    };
    static const Text* buttonLabel(const Object& o) {
        if (auto* t = o.get<Text>(); t && t->enabled() && !t->text.empty()) return t;
        for (const Object* ch : o.children())
            if (auto* t = ch->get<Text>();
                t && t->enabled() && !t->text.empty() && ch->activeSelf())
                return t;
        return nullptr;
    }
    IconSlot iconSlot(const SDL_FRect& f, const Text* label) {
        if (!label) {
            float s = std::min(f.w, f.h) * 0.52f;
            return {{f.x + (f.w - s) * 0.5f, f.y + (f.h - s) * 0.5f - f.h * 0.03f, s, s}, f};
        }
        // The icon stands as tall as the label's capitals, a little more.
        const int px = uiTextPx(label->fontSize);
        float s = std::min({f.h * 0.5f, f.w * 0.3f, px * 1.15f});
        float gap = px * 0.4f, pad = std::min(f.h * 0.3f, f.w * 0.08f);
        float tw = lineWidth(label->text, px, label->bold);
        float y = f.y + (f.h - s) * 0.5f - f.h * 0.03f;
        float group = s + gap + tw;
        if (group <= f.w - 2 * pad) {
            float x = f.x + (f.w - group) * 0.5f;
            float tx = x + s + gap;
            return {{x, y, s, s}, {tx - 2, f.y, tw + 4, f.h}};
        }
        // No room for both on one line: the label is what the button says, the icon gives way.
        return {{f.x, y, 0, 0}, f};
    }
    void drawButtonIcon(const Object& o, const Button& b, const SDL_FRect& f, float alpha) {
        const Text* label = buttonLabel(o);
        Color c;
        if (label) {
            c = label->color;
        } else {
            // No label to match: dark on a light face, white on a dark one.
            const Image* face = o.get<Image>();
            Color fc = face ? face->color : Color{0, 0, 0, 0};
            float l = 0.3f * fc.r + 0.59f * fc.g + 0.11f * fc.b;
            c = fc.a > 0.3f && l > 0.55f ? Color{0.1f, 0.1f, 0.12f, 1} : Color::white();
        }
        if (!b.canBePressed()) c = withAlpha(c, 0.6f);
        SDL_FRect r = iconSlot(f, label).icon;
        drawIcon(painter(), b.icon, r.x, r.y, r.w, r.h, withAlpha(c, alpha));
    }
    // A button label's box, moved off the button's icon.
    SDL_FRect besideIcon(const Object& o, SDL_FRect f) {
        const Object* owner = o.get<Button>() ? &o : o.parent();
        const Button* b = owner ? owner->get<Button>() : nullptr;
        if (!b || !b->enabled() || b->icon.empty() || !isIconName(b->icon)) return f;
        const Text* label = buttonLabel(*owner);
        if (!label || label != o.get<Text>()) {
            // A second text on the face (a price under a title) keeps clear of the icon.
            SDL_FRect face = out(owner->screenRect());
            SDL_FRect slot = iconSlot(face, label).icon;
            float left = slot.x + slot.w;
            if (f.x >= left) return f;
            float right = f.x + f.w;
            f.x = left;
            f.w = std::max(0.0f, right - left);
            return f;
        }
        SDL_FRect face = out(owner->screenRect());
        SDL_FRect box = iconSlot(face, label).label;
        // The label's own box may be shorter than the face; keep its height and place.
        return {box.x, f.y, box.w, f.h};
    }

    // Letters smaller than this many output pixels cannot be read, whatever the window's size:
    // a small window shows the canvas's small texts at this size instead.
    static constexpr int kMinTextPx = 12;
    int uiTextPx(int fontSize) const {
        int px = static_cast<int>(std::lround(fontSize * lb.scale));
        return std::max(std::min(kMinTextPx, fontSize), px);
    }

    // The size a UI text is drawn at: the floor above, lowered step by step while the larger
    // letters would need more lines than the text was laid out for (rows of a list would run
    // into one another).
    int fitTextPx(const std::string& s, int fontSize, float boxW, bool bold, HAlign a) {
        const int natural = std::max(1, static_cast<int>(std::lround(fontSize * lb.scale)));
        int px = uiTextPx(fontSize);
        if (px <= natural || s.empty() || !fontsOk) return px;
        const int wrapPx = std::max(1, static_cast<int>(boxW));
        TextEntry* n = textTexture(s, natural, bold, wrapPx, a);
        for (; px > natural && n; --px) {
            TextEntry* e = textTexture(s, px, bold, wrapPx, a);
            if (!e || e->h <= n->h * (static_cast<float>(px) / natural) * 1.25f) return px;
        }
        return natural;
    }

    // Made on first use and kept: its calls reach the renderer's state as it is when they run,
    // and this Impl does not move.
    const SpritePainter& painter() {
        if (spritePainter.polygon) return spritePainter;
        SpritePainter& p = spritePainter;
        p.polygon = [this](const std::vector<Vec2>& pts, Color c) { fan(target(), pts, c); };
        p.band = [this](const std::vector<Vec2>& a, const std::vector<Vec2>& b, Color c) {
            band(target(), a, b, c, true);
        };
        p.text = [this](const std::string& s, float x, float y, float w, float h, int px, Color c) {
            DrawReport* keep = report;  // letters inside pictures are not the game's texts
            report = nullptr;
            drawText(s, {x, y, w, h}, px, c, HAlign::Center, true, false);
            report = keep;
        };
        return p;
    }
    SpritePainter spritePainter;

    static std::string colourKey(Color c) {
        const SDL_Color s = toSdl(c);
        return std::to_string((static_cast<uint32_t>(s.r) << 24) | (s.g << 16) | (s.b << 8) | s.a);
    }
    bool spritePicture(uint64_t owner, const std::string& name, const SDL_FRect& f, float rollDeg,
                       Color c) {
        std::string key = "s" + name + '|' + colourKey(c) + '|' + std::to_string(rollDeg);
        // A turned picture's corners reach out of its box.
        const int margin = static_cast<int>(std::ceil(0.25f * std::max(f.w, f.h))) + 4;
        return picture(owner, std::move(key), f.x, f.y, f.w, f.h, margin, [&](float x, float y) {
            return drawSprite(painter(), name, x, y, f.w, f.h, rollDeg, c);
        });
    }
    void platePicture(uint64_t owner, const SDL_FRect& f, Color c, const UiPlate& plate) {
        std::string key = "p" + colourKey(c) + '|' + std::to_string(static_cast<int>(plate.kind)) +
                          (plate.hovered ? "h" : "") + (plate.pressed ? "p" : "") +
                          (plate.disabled ? "d" : "") + std::to_string(plate.scale);
        // A plate's shadow falls a few of its pixels out of its box.
        const int margin = static_cast<int>(std::ceil(8 * plate.scale)) + 2;
        picture(owner, std::move(key), f.x, f.y, f.w, f.h, margin, [&](float x, float y) {
            paintPlate(painter(), x, y, f.w, f.h, c, plate);
            return true;
        });
    }

    // A picture with a drawn look of its own (a sprite) in colour c; a plain image as the plate
    // it stands for, in its undimmed colour `base` (plates show a button's state themselves).
    // Returns true when the picture had a drawn look of its own.
    bool drawImage(Image& im, Object& o, const SDL_FRect& f, Color c, const UiPlate* plate,
                   Color base) {
        float fill = clamp01(im.fillAmount);
        switch (im.fillMethod) {
            case Image::FillMethod::None: {
                if (!im.sprite.empty()) {
                    const Quat& q = o.localRotation;
                    float roll = q == Quat::identity() ? 0.0f : q.eulerDegrees().z;
                    if (drawGuidePicture(painter(), im.sprite, f.x, f.y, f.w, f.h, c,
                                         o.rect.scale.x < 0))
                        return true;
                    if (spritePicture(o.id() * 2, im.sprite, f, -roll, c)) return true;
                    if (drawIcon(painter(), im.sprite, f.x, f.y, f.w, f.h, c)) return true;
                }
                // Screen-filling shades and hairlines stay plain; everything else is a plate.
                if (!plate || f.w >= lb.outW - 1 || f.h >= lb.outH - 1 || f.w < 8 || f.h < 8)
                    rect(f, c);
                else
                    platePicture(o.id() * 2 + 1, f, base, *plate);
                return false;
            }
            case Image::FillMethod::Horizontal: {
                rect(f, withAlpha(c, 0.25f));  // the empty part of the bar
                float w = f.w * fill;
                bool fromRight = o.rect.scale.x < 0;  // a mirrored bar fills from its other end
                rect({fromRight ? f.x + f.w - w : f.x, f.y, w, f.h}, c);
                break;
            }
            case Image::FillMethod::Vertical: {
                rect(f, withAlpha(c, 0.25f));
                float h = f.h * fill;
                rect({f.x, f.y + f.h - h, f.w, h}, c);
                break;
            }
            case Image::FillMethod::Radial: {
                // A ring filled clockwise from twelve o'clock.
                Vec2 ctr{f.x + f.w * 0.5f, f.y + f.h * 0.5f};
                float ro = std::min(f.w, f.h) * 0.5f, ri = ro * 0.72f;
                auto arc = [&](float rad, float frac, int n) {
                    std::vector<Vec2> p(n + 1);
                    for (int i = 0; i <= n; ++i) {
                        float a = 2 * kPi * frac * i / n;
                        p[i] = {ctr.x + std::sin(a) * rad, ctr.y - std::cos(a) * rad};
                    }
                    return p;
                };
                band(target(), arc(ro, 1, 64), arc(ri, 1, 64), withAlpha(c, 0.25f), false);
                int n = std::max(2, static_cast<int>(64 * fill));
                if (fill > 0) band(target(), arc(ro, fill, n), arc(ri, fill, n), c, false);
                break;
            }
        }
        return false;
    }

    void drawScrollbar(Scrollbar& sb, const SDL_FRect& f, bool ownTrack, float alpha) {
        if (ownTrack) rect(f, {0.15f, 0.15f, 0.18f, 0.6f * alpha});
        float size = std::clamp(sb.size, 0.05f, 1.0f), v = clamp01(sb.value);
        SDL_FRect h = f;
        if (sb.vertical) {
            h.h = f.h * size;
            h.y = f.y + (1 - v) * (f.h - h.h);  // value 0 is the bottom
        } else {
            h.w = f.w * size;
            h.x = f.x + v * (f.w - h.w);
        }
        Color hc{0.88f, 0.88f, 0.9f, alpha * (sb.interactable ? 1.0f : 0.5f)};
        rect(h, hc);
    }

    void drawInputField(Runtime& rt, InputField& in, const SDL_FRect& f, const ScreenRect& sr,
                        bool ownBox, float alpha) {
        if (ownBox) rect(f, {1, 1, 1, 0.92f * alpha});
        if (in.focused) frameRect(f, {0.2f, 0.55f, 1.0f, alpha}, std::max(1.0f, lb.scale * 2));
        int px = std::max(1, static_cast<int>(std::lround(sr.h * 0.5f * lb.scale)));
        float pad = 10 * lb.scale;
        SDL_FRect box{f.x + pad, f.y, std::max(0.0f, f.w - 2 * pad), f.h};
        bool empty = in.text.empty();
        const std::string& shown = empty ? in.placeholder : in.text;
        Color tc = empty ? Color{0.5f, 0.5f, 0.5f, alpha} : Color{0.1f, 0.1f, 0.12f, alpha};
        drawText(shown, box, px, tc, HAlign::Left, false, false);
        if (in.focused && std::fmod(rt.clock.realTime, 1.0) < 0.5) {
            float x = box.x + (empty ? 0 : lineWidth(in.text, px, false)) + 1;
            rect({x, f.y + f.h * 0.2f, std::max(1.0f, lb.scale * 2), f.h * 0.6f},
                 {0.1f, 0.1f, 0.12f, alpha});
        }
    }
};

Renderer::Renderer(SDL_Renderer* r, std::string fontDir) : impl_(std::make_unique<Impl>()) {
    impl_->r = r;
    impl_->fontDir = std::move(fontDir);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    if (TTF_Init() != 0) {
        impl_->fontProblem = std::string("text engine failed to start: ") + TTF_GetError();
    } else {
        impl_->ttfUp = true;
        std::string path = impl_->fontPath(false);
        if (TTF_Font* probe = TTF_OpenFont(path.c_str(), 16)) {
            TTF_CloseFont(probe);
            impl_->fontsOk = true;
        } else {
            impl_->fontProblem = "font not found: " + path + " (install fonts-dejavu-core)";
        }
    }
    if (!impl_->fontsOk) spdlog::error("[render] {}; texts are drawn as boxes", impl_->fontProblem);
    impl_->updateLetterbox();
}

Renderer::~Renderer() = default;

bool Renderer::fontsLoaded() const {
    return impl_->fontsOk;
}
const std::string& Renderer::fontProblem() const {
    return impl_->fontProblem;
}
Letterbox Renderer::letterbox() const {
    return impl_->lb;
}

Camera* Renderer::activeCamera(Runtime& rt) {
    std::vector<Camera*> cams;
    for (Object* root : rt.roots())
        if (!root->pendingDestroy()) root->getAllInChildren<Camera>(cams, false);
    Camera* best = nullptr;
    for (Camera* c : cams)
        if (c->enabled() && !c->obj().pendingDestroy() && (!best || c->depth > best->depth))
            best = c;
    return best;
}

void Renderer::draw(Runtime& rt) {
    Impl& m = *impl_;
    ++m.frame;
    m.updateLetterbox();
    report_ = {};
    m.report = &report_;
    Camera* cam = activeCamera(rt);
    report_.camera = cam != nullptr;
    m.now = rt.clock.realTime;
    m.takeLight();
    // The open ground round the level is seen in its light too.
    SDL_Color bg = cam ? toSdl({kOpenGrass.r * m.light.r, kOpenGrass.g * m.light.g,
                                kOpenGrass.b * m.light.b, 1})
                       : SDL_Color{24, 27, 33, 255};
    if (m.fixedClear) bg = toSdl(m.clear);
    SDL_SetRenderDrawColor(m.r, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(m.r);
    if (cam) {
        m.drawWorld(rt, *cam);
        DrawReport* keep = m.report;  // the aids' figures are not the game's texts
        m.report = nullptr;
        drawParkingAids(rt, m.painter(), m.view, m.lb.scale, {m.lb.offsetX, m.lb.offsetY});
        m.report = keep;
    }
    m.drawUi(rt);
    m.sweepCache();
    m.sweepArt();
    m.sweepPictures();
    report_.uiPicturesHeld = static_cast<int>(m.pictures.size());
    report_.uiPicturePixelsHeld = static_cast<long>(m.picturePixels);
}

void Renderer::setArtDir(const std::string& dir) {
    impl_->artDir = dir;
}

void Renderer::setBlendEveryFill(bool on) {
    impl_->blendEveryFill = on;
}

void Renderer::setGroundTiles(bool on) {
    impl_->groundTiles = on;
    if (!on) impl_->dropTiles();
}

void Renderer::setUiPictures(bool on) {
    impl_->uiPictures = on;
    if (!on) impl_->dropPictures();
}

void Renderer::setClearColor(Color c) {
    impl_->fixedClear = true;
    impl_->clear = c;
}

void Renderer::fillRect(const ScreenRect& r, Color c) {
    impl_->rect(impl_->out(r), c);
}

void Renderer::outlineRect(const ScreenRect& r, Color c, float thickness) {
    impl_->frameRect(impl_->out(r), c, std::max(1.0f, thickness * impl_->lb.scale));
}

void Renderer::fillPolygon(const std::vector<Vec2>& pts, Color c) {
    std::vector<Vec2> o(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) o[i] = impl_->lb.toOutput(pts[i].x, pts[i].y);
    fan(impl_->target(), o, c);
}

void Renderer::text(const std::string& s, const ScreenRect& box, int fontSize, Color c,
                    HAlign align, bool bold, bool wrap) {
    int px = std::max(1, static_cast<int>(std::lround(fontSize * impl_->lb.scale)));
    // Overlay texts are not part of what the game showed: they are reported apart.
    if (!s.empty()) report_.overlayTexts.push_back(s);
    DrawReport* keep = impl_->report;
    impl_->report = nullptr;
    impl_->drawText(s, impl_->out(box), px, c, align, bold, wrap);
    impl_->report = keep;
}

float Renderer::textWidth(const std::string& s, int fontSize, bool bold) {
    int px = std::max(1, static_cast<int>(std::lround(fontSize * impl_->lb.scale)));
    return impl_->lineWidth(s, px, bold) / impl_->lb.scale;
}
