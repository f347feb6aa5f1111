#pragma once
// What the two ad-network simulators show in the window: a full-screen panel with a countdown and
// a close control while an interstitial, rewarded or app-open ad is on screen, and every visible
// banner and square banner at its anchor. Both work in reference pixels (1280 x 720); the window
// passes the scale and offset of its letterbox.
//
// The close control ends the ad: once the countdown has run out the ad counts as watched (reward
// and paid notices, then closed); before that it is closed early and pays nothing.
#include <optional>
#include <string>
#include <vector>

#include "services/AdNetworkSimulator.hpp"

struct SDL_Renderer;
class Runtime;

struct AdOverlayRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

// What a square banner must leave visible on the screen now: every shown button, input field and
// scrollbar, and every shown text with something in it (reference pixels).
std::vector<AdRect> adKeepClear(Runtime& rt);

// Where the window draws a banner now. A square banner finds its place among the screen's
// controls (placeSquareBanner) and is not drawn when there is no room.
std::optional<AdRect> adBannerDrawRect(Runtime& rt, const AdBannerView& banner);

// Where the close control of the full-screen panel sits, in reference pixels.
AdOverlayRect adOverlayCloseRect();

// Seconds left before the full-screen ad on screen counts as watched (0 when it does), or a
// negative value when no full-screen ad is showing.
double adOverlayCountdown(Runtime& rt);

// The countdown line the panel shows ("Reward in 3 s", "Ad ends in 2 s", ...), empty when none.
std::string adOverlayCountdownText(Runtime& rt);

void drawAdOverlay(SDL_Renderer* renderer, Runtime& rt, float scale, int offsetX, int offsetY);

// Esc or Enter (or the pad's Start or A) while a full-screen ad is up: the close control, once
// the countdown has run out (the ad then counts as watched). True when it closed the ad.
bool adOverlayKeyClose(Runtime& rt);

// A press at a point of the reference canvas. True when a full-screen ad is showing: the press hit
// its close control, or the panel, which swallows it so that nothing below reacts.
bool adOverlayClick(Runtime& rt, float refX, float refY);
