/*
 * Shows the ads of the two simulated networks over what the renderer already holds, and turns
 * presses and keys into the end of a full-screen ad. Countdown, drawing, presses and keys each ask
 * topShowing afresh which ad counts, so they follow the same one and no ad state is kept here
 * between calls. Positions are worked out on the reference canvas, and only Painter turns them
 * into window pixels. Square banners also depend on the game's draw list, so they move with what
 * the screen shows.
 */
#include "app/AdOverlay.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "services/Settings.hpp"

namespace {

constexpr float kCanvasW = 1280, kCanvasH = 720;
const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A snapshot: view is a copy, so its shownSeconds stands still until topShowing is asked again.
// sim is borrowed, and is the simulator a press or key then finishes or closes.
struct Showing {
    AdNetworkSimulator* sim = nullptr;
    AdFullScreenView view;
    const char* network = "";
};

// Network A's app-open ad may come up over network B's ad (the game tries not to let it), so A
// is the one on top.
std::optional<Showing> topShowing(Runtime& rt) {
    if (auto* a = rt.service<AdNetworkASimulator>())
        if (auto v = a->showing()) return Showing{a, *v, "A"};
    // B is asked only when A's service is absent or shows nothing.
    if (auto* b = rt.service<AdNetworkBSimulator>())
        if (auto v = b->showing()) return Showing{b, *v, "B"};
    return std::nullopt;
}

// Length of the countdown. Without Settings, or with a negative, infinite or NaN number, it is 5;
// zero is accepted and lets an ad count as watched at once.
double videoSeconds(Runtime& rt) {
    const Settings* s = rt.service<Settings>();
    double secs = s ? s->getNumber("adOverlay.videoSeconds") : 5.0;
    return std::isfinite(secs) && secs >= 0 ? secs : 5.0;
}

// Fonts by pixel size. The overlay holds its own reference on the text engine (it counts its
// starts), so the window's renderer going away never pulls the fonts from under us.
TTF_Font* font(int px) {
    // Both statics last for the whole process. The text engine starts on the first call, and a
    // failed start is not tried again.
    static std::map<int, TTF_Font*> fonts;
    static bool started = TTF_Init() == 0;
    if (!started) return nullptr;
    auto it = fonts.find(px);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(kFontFile, px);
    fonts[px] = f;  // a missing font is remembered too: texts then simply are not drawn
    return f;
}

struct Painter {
    SDL_Renderer* r;
    float scale;
    int ox, oy;

    // Scales, rounds, then adds the offset: at scale 1.5 with offset (0, 60) the box 1200,20,60,60
    // becomes 1800,90,90,90. Sizes never fall below one pixel, so thin shapes survive a small
    // window and an empty progress bar still shows a sliver.
    SDL_Rect out(const AdOverlayRect& a) const {
        return {static_cast<int>(std::lround(a.x * scale)) + ox,
                static_cast<int>(std::lround(a.y * scale)) + oy,
                std::max(1, static_cast<int>(std::lround(a.w * scale))),
                std::max(1, static_cast<int>(std::lround(a.h * scale)))};
    }
    void fill(const AdOverlayRect& a, SDL_Color c) const {
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_Rect o = out(a);
        SDL_RenderFillRect(r, &o);
    }
    void outline(const AdOverlayRect& a, SDL_Color c) const {
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_Rect o = out(a);
        SDL_RenderDrawRect(r, &o);
    }
    // One line of text centred in a box of the reference canvas.
    void text(const std::string& s, const AdOverlayRect& box, int refPx, SDL_Color c) const {
        // Glyphs are rasterised at their final size instead of being stretched. At scale 0.4 an
        // 11-pixel text would round to 4, so the floor of 6 applies.
        int px = std::max(6, static_cast<int>(std::lround(refPx * scale)));
        TTF_Font* f = font(px);
        if (!f || s.empty()) return;
        SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), c);
        if (!surf) return;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(r, surf);
        if (tex) {
            SDL_Rect o = out(box);
            // The text keeps its own size and is not fitted to the box: a 140-pixel line in a
            // 100-pixel box starts 20 pixels left of it and sticks out equally on the right.
            SDL_Rect dst{o.x + (o.w - surf->w) / 2, o.y + (o.h - surf->h) / 2, surf->w, surf->h};
            SDL_RenderCopy(r, tex, nullptr, &dst);
            SDL_DestroyTexture(tex);
        }
        // Freed whether or not a texture could be made from it; between calls only the fonts are
        // kept.
        SDL_FreeSurface(surf);
    }
};

const char* fullScreenTitle(AdFormat f) {
    switch (f) {
        case AdFormat::Rewarded:
            return "REWARDED VIDEO";
        case AdFormat::AppOpen:
            return "WELCOME BACK";
        default:
            return "ADVERTISEMENT";
    }
}

void drawBanners(const Painter& p, Runtime& rt, const AdNetworkSimulator& sim,
                 const char* network) {
    for (const AdBannerView& b : sim.visibleBanners()) {
        std::optional<AdRect> placed = adBannerDrawRect(rt, b);
        if (!placed) continue;
        AdRect r = *placed;
        AdOverlayRect box{static_cast<float>(r.x), static_cast<float>(r.y),
                          static_cast<float>(r.width), static_cast<float>(r.height)};
        p.fill(box, {236, 240, 245, 255});
        p.outline(box, {90, 96, 110, 255});
        AdOverlayRect tag{box.x + 2, box.y + 2, 28, 16};
        p.fill(tag, {250, 190, 30, 255});
        p.text("Ad", tag, 11, {20, 20, 20, 255});
        std::string label = std::string(b.format == AdFormat::Square ? "Square banner" : "Banner") +
                            " · network " + network;
        // Height decides, not format: a box 50 high gets 14, one 250 high gets 16.
        int px = box.h < 60 ? 14 : 16;  // the square label fits its 300-pixel box
        p.text(label, box, px, {40, 44, 54, 255});
    }
}

// Paints back to front, so the order of calls matters. The opaque backdrop hides the game and the
// banners inside the canvas, but not the letterbox margins around it.
void drawFullScreen(const Painter& p, Runtime& rt, const Showing& s) {
    p.fill({0, 0, kCanvasW, kCanvasH}, {12, 14, 20, 255});
    AdOverlayRect card{240, 160, 800, 400};
    p.fill(card, {32, 38, 52, 255});
    p.outline(card, {250, 190, 30, 255});
    p.text(fullScreenTitle(s.view.format), {card.x, card.y + 40, card.w, 60}, 44,
           {250, 190, 30, 255});
    p.text(
        "Network " + std::string(s.network) + (s.view.unitId.empty() ? "" : " · " + s.view.unitId),
        {card.x, card.y + 130, card.w, 40}, 20, {200, 205, 215, 255});
    p.text(adOverlayCountdownText(rt), {card.x, card.y + 220, card.w, 60}, 32,
           {255, 255, 255, 255});

    // Progress of the countdown along the card's foot.
    double total = videoSeconds(rt);
    // A zero length must not be divided by, so it counts as done. With 2 of 5 seconds shown the
    // result is 0.4, which fills 288 of the bar's 720 reference pixels; the cap keeps the bar
    // inside its track while the ad stays open afterwards.
    double done = total > 0 ? std::min(1.0, s.view.shownSeconds / total) : 1.0;
    AdOverlayRect bar{card.x + 40, card.y + card.h - 60, card.w - 80, 12};
    p.fill(bar, {60, 66, 82, 255});
    p.fill({bar.x, bar.y, static_cast<float>(bar.w * done), bar.h}, {250, 190, 30, 255});

    // The same rectangle adOverlayClick tests, so the drawn control and the pressed one cannot
    // drift apart.
    AdOverlayRect close = adOverlayCloseRect();
    p.fill(close, {235, 235, 240, 255});
    p.text("X", close, 28, {20, 20, 20, 255});
}

// True only for an enabled image that reaches all four canvas edges and is practically opaque. A
// panel still fading in at 0.5 hides nothing yet, so the controls under it keep counting.
bool coversScreen(const Object& o) {
    const Image* img = o.get<Image>();
    if (!img || !img->enabled() || img->color.a * effectiveAlpha(o) < 0.99f) return false;
    ScreenRect r = o.screenRect();
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= kCanvasW && r.y + r.h >= kCanvasH;
}

}  // namespace

// Walks the draw list backwards to find the topmost full cover, then forwards from there to
// collect the rectangles.
std::vector<AdRect> adKeepClear(Runtime& rt) {
    std::vector<AdRect> out;
    std::vector<Object*> drawn = uiDrawList(rt);
    // What an opaque full-screen panel (a loading screen) is drawn over is out of sight already,
    // so only what lies on the topmost one has to stay visible.
    size_t from = 0;
    // The index is unsigned, so it is tested before it is lowered; an empty list skips the loop.
    // With no cover found, from stays 0 and the whole list counts.
    for (size_t i = drawn.size(); i-- > 0;)
        if (coversScreen(*drawn[i])) {
            // Starts at the cover itself, not after it, because the covering object may also be a
            // button or carry text.
            from = i;
            break;
        }
    for (size_t i = from; i < drawn.size(); ++i) {
        Object* o = drawn[i];
        if (effectiveAlpha(*o) <= 0.01f) continue;
        bool control = false;
        if (auto* b = o->get<Button>()) control = b->isActiveAndEnabled();
        if (auto* f = o->get<InputField>()) control = control || f->isActiveAndEnabled();
        if (auto* s = o->get<Scrollbar>()) control = control || s->isActiveAndEnabled();
        if (auto* t = o->get<Text>()) control = control || (t->enabled() && !t->text.empty());
        if (!control) continue;
        ScreenRect r = o->screenRect();
        // Rounds outwards so that no part of a control is cut off: x 10.4 with width 20.2 becomes
        // 10 to 31, a width of 21.
        int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
        int x1 = static_cast<int>(std::ceil(r.x + r.w)),
            y1 = static_cast<int>(std::ceil(r.y + r.h));
        if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return out;
}

std::optional<AdRect> adBannerDrawRect(Runtime& rt, const AdBannerView& banner) {
    AdRect r = banner.rect();
    // Other formats stay at their own anchor, even over controls.
    if (banner.format != AdFormat::Square) return r;
    return placeSquareBanner(r, adKeepClear(rt), static_cast<int>(kCanvasW),
                             static_cast<int>(kCanvasH));
}

AdOverlayRect adOverlayCloseRect() {
    return {kCanvasW - 80, 20, 60, 60};
}

// Clamped at 0 once the time is up, so -1 can only mean that no ad is showing.
double adOverlayCountdown(Runtime& rt) {
    auto s = topShowing(rt);
    if (!s) return -1;
    return std::max(0.0, videoSeconds(rt) - s->view.shownSeconds);
}

std::string adOverlayCountdownText(Runtime& rt) {
    auto s = topShowing(rt);
    if (!s) return "";
    double left = adOverlayCountdown(rt);
    bool rewarded = s->view.format == AdFormat::Rewarded;
    if (left <= 0) return rewarded ? "Reward earned: close to collect" : "Ad complete";
    // Rounded up: 2.1 seconds left reads "3 s", and "0 s" never appears because the finished case
    // has returned above.
    int secs = static_cast<int>(std::ceil(left));
    return std::string(rewarded ? "Reward in " : "Ad ends in ") + std::to_string(secs) + " s";
}

void drawAdOverlay(SDL_Renderer* renderer, Runtime& rt, float scale, int offsetX, int offsetY) {
    if (!renderer) return;
    Painter p{renderer, scale, offsetX, offsetY};
    SDL_BlendMode before;
    // The caller's blend mode is saved here and put back at the end, so drawing after the overlay
    // blends as before.
    SDL_GetRenderDrawBlendMode(renderer, &before);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Banners sit on the game; a full-screen ad covers both.
    if (auto* b = rt.service<AdNetworkBSimulator>()) drawBanners(p, rt, *b, "B");
    // After B's, so A's banners win where they overlap, as its full-screen ads do in topShowing.
    if (auto* a = rt.service<AdNetworkASimulator>()) drawBanners(p, rt, *a, "A");
    if (auto s = topShowing(rt)) drawFullScreen(p, rt, *s);
    SDL_SetRenderDrawBlendMode(renderer, before);
}

bool adOverlayClick(Runtime& rt, float refX, float refY) {
    auto s = topShowing(rt);
    if (!s) return false;
    if (adOverlayCloseRect().contains(refX, refY)) {
        // An ad is known to be showing here, so a value of 0 or less means the time has run out
        // and not the -1 for no ad.
        if (adOverlayCountdown(rt) <= 0)
            s->sim->finish();
        else
            s->sim->close();
    }
    return true;
}

// Before the countdown ends the key does nothing and false is returned. After it, the result is
// whatever finish() reports.
bool adOverlayKeyClose(Runtime& rt) {
    auto s = topShowing(rt);
    if (!s || adOverlayCountdown(rt) > 0) return false;
    return s->sim->finish();
}
