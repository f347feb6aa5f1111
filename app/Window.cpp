#include "app/Window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <unordered_set>
#include <vector>

#include "app/AdOverlay.hpp"
#include "app/GameHost.hpp"
#include "app/Icon.hpp"
#include "app/InputMap.hpp"
#include "app/Inspector.hpp"
#include "app/Renderer.hpp"
#include "app/RendererChoice.hpp"
#include "app/ScriptRunner.hpp"
#include "app/Services.hpp"
#include "app/Sound.hpp"
#include "engine/Describe.hpp"
#include "engine/Device.hpp"
#include "engine/Runtime.hpp"
#include "engine/Text.hpp"
#include "engine/Widgets.hpp"
#include "game/analytics/FpsCount.hpp"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr size_t kSeenCap = 5000;
constexpr int kDefaultFrameRate = 60, kMinFrameRate = 10, kMaxFrameRate = 240;
constexpr int kMinCanvas = 16;
constexpr double kNoticeSeconds = 20;

// What the game asked of the display at start: the size it draws at (0 x 0: the window's own)
// and its frame rate. On a desktop the window keeps its size and mode; the drawing is scaled.
struct DisplayRequest {
    int width = 0, height = 0;
    int frameRate = kDefaultFrameRate;
    bool operator==(const DisplayRequest&) const = default;
};

DisplayRequest displayRequest() {
    DisplayRequest r;
    FpsCount* f = FpsCount::instance();
    if (!f || !f->object() || f->obj().pendingDestroy()) return r;
    r.width = f->renderWidth;
    r.height = f->renderHeight;
    r.frameRate = f->targetFrameRate;
    return r;
}

// The largest rectangle of the canvas's proportions inside an output, centred.
SDL_Rect fitCanvas(int canvasW, int canvasH, int outW, int outH) {
    double s = std::min(static_cast<double>(outW) / canvasW, static_cast<double>(outH) / canvasH);
    int w = std::max(1, static_cast<int>(std::lround(canvasW * s)));
    int h = std::max(1, static_cast<int>(std::lround(canvasH * s)));
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The topmost shown UI object under a point that carries T (and is not hidden behind a picture
// that catches the pointer first).
template <class T>
T* topmostUnder(Runtime& rt, Vec2 p) {
    auto list = uiDrawList(rt);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Object* o = *it;
        if (!o->screenRect().contains(p.x, p.y) || !groupsBlockRaycasts(*o)) continue;
        if (auto* t = o->get<T>(); t && t->isActiveAndEnabled()) return t;
        if (o->get<Button>()) return nullptr;
        if (auto* im = o->get<Image>();
            im && im->enabled() && im->raycastTarget && effectiveAlpha(*o) > 0)
            return nullptr;
    }
    return nullptr;
}

template <class T>
T* byId(Runtime& rt, uint64_t id) {
    Object* o = id ? rt.byId(id) : nullptr;
    return o && !o->pendingDestroy() ? o->get<T>() : nullptr;
}

class Window;
Window* g_window = nullptr;  // the window a script's window commands act on

SDL_Scancode scancodeFor(Key k) {
    switch (k) {
        case Key::Up:
            return SDL_SCANCODE_UP;
        case Key::Down:
            return SDL_SCANCODE_DOWN;
        case Key::Left:
            return SDL_SCANCODE_LEFT;
        case Key::Right:
            return SDL_SCANCODE_RIGHT;
        case Key::Space:
            return SDL_SCANCODE_SPACE;
        case Key::Q:
            return SDL_SCANCODE_Q;
        case Key::E:
            return SDL_SCANCODE_E;
        case Key::I:
            return SDL_SCANCODE_I;
        case Key::B:
            return SDL_SCANCODE_B;
        case Key::N:
            return SDL_SCANCODE_N;
        case Key::Escape:
            return SDL_SCANCODE_ESCAPE;
        case Key::Enter:
            return SDL_SCANCODE_RETURN;
        case Key::F1:
            return SDL_SCANCODE_F1;
        case Key::H:
            return SDL_SCANCODE_H;
        case Key::Count:
            break;
    }
    return SDL_SCANCODE_UNKNOWN;
}

class Window {
  public:
    Window(GameHost& host, const WindowOptions& opts) : host_(host), opts_(opts) {
        g_window = this;
    }
    ~Window() {
        close();
        if (g_window == this) g_window = nullptr;
    }

    // Real window events, queued as if the player made them: the script goes through the same
    // keyboard and mouse handling a player does.
    static void registerScriptCommands() {
        ScriptRunner::addCommand(
            "window-key", [](ScriptRunner&, const ScriptRunner::Args& a, std::string* err) {
                Key k;
                if (a.size() < 3 || !keyFromName(a[1], k) || (a[2] != "down" && a[2] != "up")) {
                    *err = "window-key needs a key name and down or up";
                    return false;
                }
                SDL_Event e{};
                e.type = a[2] == "down" ? SDL_KEYDOWN : SDL_KEYUP;
                e.key.state = a[2] == "down" ? SDL_PRESSED : SDL_RELEASED;
                e.key.keysym.scancode = scancodeFor(k);
                e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
                if (g_window && g_window->win_) e.key.windowID = SDL_GetWindowID(g_window->win_);
                SDL_PushEvent(&e);
                return true;
            });
        ScriptRunner::addCommand(
            "window-click", [](ScriptRunner&, const ScriptRunner::Args& a, std::string* err) {
                float x = 0, y = 0;
                if (a.size() < 3 || std::sscanf(a[1].c_str(), "%f", &x) != 1 ||
                    std::sscanf(a[2].c_str(), "%f", &y) != 1 || !g_window || !g_window->win_) {
                    *err = "window-click needs X Y in reference pixels (1280 x 720) and a window";
                    return false;
                }
                Vec2 w = g_window->toWindow({x, y});
                for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                    SDL_Event e{};
                    e.type = type;
                    e.button.button = SDL_BUTTON_LEFT;
                    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                    e.button.clicks = 1;
                    e.button.x = static_cast<Sint32>(std::lround(w.x));
                    e.button.y = static_cast<Sint32>(std::lround(w.y));
                    e.button.windowID = SDL_GetWindowID(g_window->win_);
                    SDL_PushEvent(&e);
                }
                return true;
            });
        ScriptRunner::addCommand(
            "window-size", [](ScriptRunner&, const ScriptRunner::Args& a, std::string* err) {
                int w = 0, h = 0;
                if (a.size() < 3 || std::sscanf(a[1].c_str(), "%d", &w) != 1 ||
                    std::sscanf(a[2].c_str(), "%d", &h) != 1 || w < 1 || h < 1 || !g_window ||
                    !g_window->win_) {
                    *err = "window-size needs a width and a height in pixels and a window";
                    return false;
                }
                SDL_SetWindowSize(g_window->win_, w, h);
                g_window->syncDeviceSize();
                return true;
            });
    }

    int run() {
        if (int rc = open(); rc != 0) return rc;
        host_.openConfiguredProfile();
        if (!opts_.scriptFile.empty()) {
            registerScriptCommands();
            runner_ = std::make_unique<ScriptRunner>(host_);
            std::string err;
            if (!runner_->loadFile(opts_.scriptFile, &err)) {
                std::fprintf(stderr, "parkline: %s\n", err.c_str());
                return 2;
            }
        } else if (!host_.boot(opts_.startScene)) {
            std::fprintf(stderr, "parkline: %s\n", host_.lastError().c_str());
            return 2;
        }
        return loop();
    }

  private:
    // ------------------------------------------------------------ opening and closing

    int open() {
        bool screenshot = !opts_.screenshotFile.empty();
        // Screenshots come from the software renderer, whose pixels are the same on every
        // machine and display server.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr,
                         "parkline: cannot open a window: %s\n"
                         "  No display was found (is DISPLAY or WAYLAND_DISPLAY set?).\n"
                         "  To run without a window: parkline --headless --script FILE\n",
                         SDL_GetError());
            return kExitNoDisplay;
        }
        videoUp_ = true;
        // With DISPLAY naming a server that is gone, SDL carries on with a driver that shows
        // nothing, and the game would play (and save) unseen until killed. Such a driver only
        // when SDL_VIDEODRIVER asks for it by name (the tests' stand-in for a display).
        const char* driver = SDL_GetCurrentVideoDriver();
        std::string asked = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
        if (driver && (lowerAscii(driver) == "offscreen" || lowerAscii(driver) == "dummy") &&
            lowerAscii(asked).find(lowerAscii(driver)) == std::string::npos) {
            const char* display = SDL_getenv("DISPLAY");
            std::fprintf(stderr,
                         "parkline: cannot open a window: no display answered%s%s%s.\n"
                         "  To run without a window: parkline --headless --script FILE\n",
                         display ? " (DISPLAY is \"" : "", display ? display : "",
                         display ? "\")" : "");
            return kExitNoDisplay;
        }
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            spdlog::warn("[input] no gamepad support: {}", SDL_GetError());
        else
            padsUp_ = true;

        Uint32 flags =
            SDL_WINDOW_RESIZABLE | (opts_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        win_ = SDL_CreateWindow("Parkline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                720, flags);
        if (!win_) {
            std::fprintf(stderr, "parkline: cannot open a window: %s\n", SDL_GetError());
            return kExitNoDisplay;
        }
        // Below this the buttons' texts stop being readable.
        SDL_SetWindowMinimumSize(win_, 800, 450);
        setIcon();
        RendererChoice choice = createWindowRenderer(win_, screenshot);
        ren_ = choice.renderer;
        rendererName_ = choice.description;
        inspector_.rendererName = choice.description;
        if (!ren_) {
            std::fprintf(stderr, "parkline: cannot draw in the window: %s\n", SDL_GetError());
            return kExitNoDisplay;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(ren_, &info);
        SDL_DisplayMode mode{};
        int refresh = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(win_), &mode) == 0
                          ? mode.refresh_rate
                          : 0;
        vsyncOn_ = info.flags & SDL_RENDERER_PRESENTVSYNC;
        refresh_ = refresh;
        targetsOk_ = info.flags & SDL_RENDERER_TARGETTEXTURE;
        maxTexW_ = info.max_texture_width > 0 ? info.max_texture_width : 16384;
        maxTexH_ = info.max_texture_height > 0 ? info.max_texture_height : 16384;
        setFrameRate(kDefaultFrameRate);
        spdlog::info("[window] renderer {} (vsync {}, display {} Hz)", rendererName_,
                     (info.flags & SDL_RENDERER_PRESENTVSYNC) ? "on" : "off", refresh);
        renderer_ = std::make_unique<Renderer>(ren_);
        if (!host_.contentDir().empty()) renderer_->setArtDir(host_.contentDir() + "/art");
        if (!renderer_->fontsLoaded())
            std::fprintf(stderr, "parkline: %s; texts are drawn as boxes\n",
                         renderer_->fontProblem().c_str());
        syncDeviceSize();
        sound_ = std::make_unique<Sound>();
        if (padsUp_) input_.openAllGamepads();
        SDL_StopTextInput();  // only a focused text field takes typing
        return 0;
    }

    void setIcon() {
        if (Runtime::current()) return;  // the icon is a scene of its own; draw it before boot
        std::string rgba, err;
        constexpr int kSize = 64;
        if (!drawIconPixels(kSize, rgba, &err)) {
            spdlog::debug("[window] no icon: {}", err);
            return;
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kSize, kSize, 32,
                                                            kSize * 4, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            SDL_SetWindowIcon(win_, s);
            SDL_FreeSurface(s);
        }
    }

    void close() {
        unhook();
        renderer_.reset();
        sound_.reset();
        dropCanvas();
        input_.closeAll();  // before the gamepad subsystem goes
        if (ren_) SDL_DestroyRenderer(ren_);
        if (win_) SDL_DestroyWindow(win_);
        ren_ = nullptr;
        win_ = nullptr;
        if (padsUp_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        padsUp_ = videoUp_ = false;
    }

    // The runtime is replaced on every boot (a script may boot several times): hand each new one
    // our sound and our drawing, and take them back from the old one.
    void hook(Runtime* rt) {
        if (rt == hooked_ && (!rt || rt->onRender)) return;
        if (sound_) sound_->haltAll();
        hooked_ = rt;
        pressedButton_ = dragBar_ = focusField_ = 0;
        if (!rt) return;
        rt->audio.setSink(sound_.get());
        if (sound_) sound_->setMasterVolume(rt->audio.masterVolume());
        rt->onRender = [this] { render(); };
        syncDeviceSize();
    }

    // The game's idea of the screen is the window's drawing area.
    void syncDeviceSize() {
        auto* d = dynamic_cast<DesktopDevice*>(host_.device());
        if (!d || !ren_) return;
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(ren_, &w, &h) == 0 && w > 0 && h > 0) {
            d->width = w;
            d->height = h;
        }
    }

    // ------------------------------------------------------------ drawing size and frame rate

    void setFrameRate(int rate) {
        frameRate_ = rate;
        // Vsync paces us only when the display runs near the rate we want; otherwise we sleep.
        vsyncPaces_ = vsyncOn_ && std::abs(refresh_ - rate) <= 5;
    }

    // Takes on what the game asked for; a request that cannot be met is said once and the game
    // goes on at the window's own size and 60 frames a second.
    void applyDisplayRequest(const DisplayRequest& req) {
        if (req == request_) return;
        request_ = req;
        int rate = req.frameRate;
        if (rate <= 0) {
            rate = kDefaultFrameRate;  // "whatever the platform likes"
        } else if (rate < kMinFrameRate || rate > kMaxFrameRate) {
            rate = std::clamp(rate, kMinFrameRate, kMaxFrameRate);
            std::fprintf(stderr, "parkline: a frame rate of %d is not usable; playing at %d\n",
                         req.frameRate, rate);
        }
        setFrameRate(rate);

        wantW_ = wantH_ = 0;
        if (req.width == 0 && req.height == 0) return;
        if (req.width < kMinCanvas || req.height < kMinCanvas || req.width > maxTexW_ ||
            req.height > maxTexH_) {
            std::fprintf(stderr,
                         "parkline: a drawing size of %d x %d is not usable; drawing at the "
                         "window's size\n",
                         req.width, req.height);
            return;
        }
        if (!targetsOk_) {
            spdlog::warn(
                "[window] this renderer cannot draw at {} x {}; drawing at the window's "
                "size",
                req.width, req.height);
            return;
        }
        wantW_ = req.width;
        wantH_ = req.height;
        spdlog::info("[window] drawing at {} x {}, {} frames a second", wantW_, wantH_, rate);
    }

    // The texture the game draws into this frame, or null to draw straight into the window (no
    // size asked for, or the one the window has anyway).
    SDL_Texture* canvasForFrame() {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(ren_, &ow, &oh);
        if (wantW_ <= 0 || (wantW_ == ow && wantH_ == oh)) return nullptr;
        if (canvas_ && (canvasW_ != wantW_ || canvasH_ != wantH_)) dropCanvas();
        if (!canvas_) {
            canvas_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        wantW_, wantH_);
            if (!canvas_) {
                std::fprintf(stderr,
                             "parkline: cannot draw at %d x %d (%s); drawing at the window's "
                             "size\n",
                             wantW_, wantH_, SDL_GetError());
                wantW_ = wantH_ = 0;
                return nullptr;
            }
            canvasW_ = wantW_;
            canvasH_ = wantH_;
            SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        }
        return canvas_;
    }

    void dropCanvas() {
        if (canvas_) SDL_DestroyTexture(canvas_);
        canvas_ = nullptr;
        canvasW_ = canvasH_ = 0;
    }

    // Where the drawing of the last frame sits in the window's output, in output pixels.
    struct Placement {
        int drawW, drawH;  // the size the game drew at
        SDL_Rect dst;      // where that lies in the output
    };
    Placement placement() const {
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(ren_, &ow, &oh);
        ow = std::max(ow, 1);
        oh = std::max(oh, 1);
        if (!canvasShown_ || canvasW_ <= 0) return {ow, oh, {0, 0, ow, oh}};
        return {canvasW_, canvasH_, fitCanvas(canvasW_, canvasH_, ow, oh)};
    }

    void unhook() {
        Runtime* rt = host_.runtime();
        if (rt && rt == hooked_) {
            rt->onRender = nullptr;
            if (rt->audio.sink() == sound_.get()) rt->audio.setSink(nullptr);
        }
        if (sound_) sound_->haltAll();
        hooked_ = nullptr;
    }

    // ------------------------------------------------------------ the loop

    int loop() {
        // Scripts and screenshots count frames at the game's own 60 a second, whatever the pace.
        bool fixedTime = !opts_.screenshotFile.empty() || runner_;
        bool pace = opts_.screenshotFile.empty();  // screenshots run as fast as they can
        double last = now();
        double due = last;  // when the next frame should start
        int exitCode = 0;
        while (running_) {
            double frameStart = now();
            double measured = std::clamp(frameStart - last, 0.0, 0.1);
            last = frameStart;
            float dt = fixedTime ? kFrame : static_cast<float>(measured);

            pollEvents();
            if (!running_) break;
            if (runner_ && !runner_->tick()) {
                exitCode = runner_->finish();
                finishing_ = true;
            }
            Runtime* rt = host_.runtime();
            hook(rt);
            applyDisplayRequest(rt ? displayRequest() : DisplayRequest{});
            drewThisFrame_ = false;
            // Under an ad or a panel the pad, like the keys, speaks to it alone: the host sorts
            // that out before the frame.
            if (rt) input_.pollGamepad(rt->input);
            if (rt) {
                if (sound_) sound_->frame(*rt);
                double t0 = now();
                if (!finishing_) host_.frame(dt);
                workMs_ = (now() - t0) * 1000.0;
                playTime_ += dt;
            }
            // A frame in which the game did not draw (no game yet, or the script ended) still
            // shows.
            if (!drewThisFrame_) render();
            SDL_RenderPresent(ren_);
            if (shotResult_ >= 0) {
                exitCode = shotResult_ == 0 && exitCode == 0 ? 0 : (exitCode ? exitCode : 1);
                break;
            }
            if (finishing_) break;
            if (Device* d = host_.device(); d && d->quitRequested()) break;
            countFps(frameStart);
            // Sleep out the rest of the frame unless vsync already held us there (some drivers
            // report vsync and do not wait). Frames are due on a fixed beat, so the rate holds
            // on average although a sleep is only good to the millisecond.
            double period = 1.0 / frameRate_;
            double t = now();
            due = std::max(due + period, t - period);  // after a stall, no rush to catch up
            if (!pace || (vsyncPaces_ && t - frameStart >= period * 0.8)) {
                due = t;
            } else {
                while (due - t > 0.001) {
                    SDL_Delay(static_cast<Uint32>((due - t) * 1000.0));
                    t = now();
                }
            }
        }
        if (runner_ && !finishing_ && shotResult_ < 0) {
            // The player closed the window before the script was through.
            std::fprintf(stderr, "parkline: the window was closed at line %d of the script\n",
                         runner_->line());
            exitCode = runner_->finish();
        }
        writeReport();
        unhook();
        return exitCode;
    }

    void render() {
        drewThisFrame_ = true;
        Runtime* rt = host_.runtime();
        SDL_Texture* canvas = rt ? canvasForFrame() : nullptr;
        if (canvas && SDL_SetRenderTarget(ren_, canvas) != 0) {
            spdlog::warn("[window] cannot draw into the canvas: {}", SDL_GetError());
            dropCanvas();
            wantW_ = wantH_ = 0;
            canvas = nullptr;
        }
        canvasShown_ = canvas != nullptr;
        if (rt) {
            renderer_->draw(*rt);
            Letterbox lb = renderer_->letterbox();
            drawAdOverlay(ren_, *rt, lb.scale, static_cast<int>(lb.offsetX),
                          static_cast<int>(lb.offsetY));
            for (const std::string& t : renderer_->lastFrame().texts)
                if (seen_.size() < kSeenCap && seen_.insert(t).second) seenOrder_.push_back(t);
            inspector_.draw(*renderer_, *rt);
        } else if (!rt) {
            SDL_SetRenderDrawColor(ren_, 24, 27, 33, 255);
            SDL_RenderClear(ren_);
        }
        if (opts_.showFps) drawFps();
        if (rt) drawNotice();
        if (canvas) {
            // The game's drawing, scaled into the window; bars where the proportions differ.
            SDL_SetRenderTarget(ren_, nullptr);
            SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
            SDL_RenderClear(ren_);
            SDL_Rect dst = placement().dst;
            SDL_RenderCopy(ren_, canvas, nullptr, &dst);
        }
        bool due = !opts_.screenshotFile.empty() && shotResult_ < 0 &&
                   (playTime_ + 1e-6 >= opts_.screenshotAfter || finishing_);
        if (due) shotResult_ = screenshot(opts_.screenshotFile) ? 0 : 1;
    }

    bool screenshot(const std::string& file) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(ren_, &w, &h);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        bool ok = s && SDL_RenderReadPixels(ren_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels,
                                            s->pitch) == 0;
        if (ok) {
            // Opaque: what the player sees has no holes.
            auto* px = static_cast<Uint8*>(s->pixels);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) px[y * s->pitch + x * 4 + 3] = 255;
            ok = IMG_SavePNG(s, file.c_str()) == 0;
        }
        if (!ok)
            std::fprintf(stderr, "parkline: cannot write the screenshot %s: %s\n", file.c_str(),
                         SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return ok;
    }

    void writeReport() {
        if (opts_.reportDrawnFile.empty()) return;
        std::ofstream out(opts_.reportDrawnFile);
        if (!out) {
            std::fprintf(stderr, "parkline: cannot write %s\n", opts_.reportDrawnFile.c_str());
            return;
        }
        auto oneLine = [](std::string s) {
            std::string o;
            for (char c : s) o += c == '\n' ? std::string("\\n") : std::string(1, c);
            return o;
        };
        Runtime* rt = host_.runtime();
        out << "scene\t" << (rt ? rt->activeScene() : std::string()) << "\n";
        if (ren_) {
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(ren_, &ow, &oh);
            Placement pl = placement();
            out << "window\t" << ow << " " << oh << "\ndrawn at\t" << pl.drawW << " " << pl.drawH
                << "\nframe rate\t" << frameRate_ << "\n";
        }
        if (renderer_) {
            const DrawReport& r = renderer_->lastFrame();
            out << "shapes\t" << r.shapes << "\nui\t" << r.uiObjects << "\n";
            for (const std::string& t : r.texts) out << "text\t" << oneLine(t) << "\n";
            for (const std::string& t : r.overlayTexts) out << "overlay\t" << oneLine(t) << "\n";
        }
        for (const std::string& t : seenOrder_) out << "seen\t" << oneLine(t) << "\n";
    }

    void countFps(double frameStart) {
        ++fpsFrames_;
        if (fpsSince_ == 0) fpsSince_ = frameStart;
        if (frameStart - fpsSince_ >= 0.5) {
            fps_ = fpsFrames_ / (frameStart - fpsSince_);
            fpsFrames_ = 0;
            fpsSince_ = frameStart;
        }
    }

    // The frame rate goes in the title bar, where it covers nothing of the game; in full screen
    // there is none, so a thin line at the top edge between the corners' controls carries it.
    void drawFps() {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f fps  %.1f ms", fps_, workMs_);
        if (fpsTitle_ != buf) {
            fpsTitle_ = buf;
            SDL_SetWindowTitle(win_, ("Parkline \xe2\x80\x94 " + fpsTitle_).c_str());
        }
        if (!(SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
        renderer_->fillRect({1280 / 2 - 80, 0, 160, 16}, {0, 0, 0, 0.6f});
        renderer_->text(buf, {1280 / 2 - 78, 0, 156, 16}, 12, {0.6f, 1, 0.6f, 1},
                        Renderer::HAlign::Center, true, false);
    }

    // What the preference store said when it opened (a folder it cannot write, a damaged file set
    // aside): a player who started from the desktop sees no terminal, so the window says it too.
    void drawNotice() {
        const std::string& notice = host_.profileNotice();
        if (notice.empty() || playTime_ > kNoticeSeconds) return;
        ScreenRect box{140, 132, 1000, 56};
        renderer_->fillRect(box, {0.45f, 0.08f, 0.08f, 0.9f});
        renderer_->text(notice, {box.x + 12, box.y, box.w - 24, box.h}, 16, {1, 1, 1, 1},
                        Renderer::HAlign::Center, true, true);
    }

    // ------------------------------------------------------------ input

    // Window coordinates (the mouse's) to the reference canvas and back, through the output's
    // pixels (more than the window's on a high-density screen) and the size the game drew at.
    Vec2 toReference(int x, int y) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(win_, &ww, &wh);
        SDL_GetRendererOutputSize(ren_, &ow, &oh);
        float sx = static_cast<float>(ow) / std::max(ww, 1),
              sy = static_cast<float>(oh) / std::max(wh, 1);
        Placement pl = placement();
        float dx = (x * sx - pl.dst.x) * pl.drawW / static_cast<float>(pl.dst.w);
        float dy = (y * sy - pl.dst.y) * pl.drawH / static_cast<float>(pl.dst.h);
        return Letterbox::fit(pl.drawW, pl.drawH).toReference(dx, dy);
    }

    Vec2 toWindow(Vec2 ref) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(win_, &ww, &wh);
        SDL_GetRendererOutputSize(ren_, &ow, &oh);
        Placement pl = placement();
        Vec2 d = Letterbox::fit(pl.drawW, pl.drawH).toOutput(ref.x, ref.y);
        float ox = pl.dst.x + d.x * pl.dst.w / static_cast<float>(pl.drawW);
        float oy = pl.dst.y + d.y * pl.dst.h / static_cast<float>(pl.drawH);
        return {ox * ww / std::max(ow, 1), oy * wh / std::max(oh, 1)};
    }

    void pollEvents() {
        Runtime* rt = host_.runtime();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    running_ = false;
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncDeviceSize();
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && rt) {
                        input_.releaseKeyboard(rt->input);
                        rt->input.mouseDown = false;
                    }
                    break;
                case SDL_KEYDOWN:
                    keyDown(rt, e.key);
                    break;
                case SDL_KEYUP:
                    if (rt) input_.keyEvent(rt->input, e.key.keysym.scancode, false);
                    break;
                case SDL_TEXTINPUT:
                    if (rt)
                        if (auto* f = byId<InputField>(*rt, focusField_)) f->typeText(e.text.text);
                    break;
                case SDL_MOUSEMOTION:
                    if (rt) mouseMove(*rt, toReference(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (rt && e.button.button == SDL_BUTTON_LEFT)
                        mouseDown(*rt, toReference(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (rt && e.button.button == SDL_BUTTON_LEFT)
                        mouseUp(*rt, toReference(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEWHEEL:
                    if (rt) wheel(*rt, e.wheel.y);
                    break;
                default:
                    if (rt) {
                        input_.handleEvent(rt->input, e);
                    } else {
                        Input scratch;  // no game yet: only the list of gamepads changes
                        input_.handleEvent(scratch, e);
                    }
                    break;
            }
        }
    }

    void keyDown(Runtime* rt, const SDL_KeyboardEvent& k) {
        SDL_Scancode sc = k.keysym.scancode;
        if (sc == SDL_SCANCODE_F1 && !k.repeat) {
            inspector_.toggle();
            return;
        }
        if (sc == SDL_SCANCODE_F11 && !k.repeat) {
            bool full = SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(win_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            return;
        }
        if (!rt) return;
        if (auto* f = byId<InputField>(*rt, focusField_); f && !keysHeldByAd(*rt)) {
            // Typing a name: the keys belong to the field, not to the car.
            if (sc == SDL_SCANCODE_BACKSPACE) f->backspace();
            if ((sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER ||
                 sc == SDL_SCANCODE_ESCAPE) &&
                !k.repeat)
                unfocus(*rt);
            return;
        }
        if (k.repeat) return;
        // Where the key goes (an ad, a panel, the level) is decided once a frame, for the
        // window and for scripts alike.
        input_.keyEvent(rt->input, sc, true);
    }

    static bool keysHeldByAd(Runtime& rt) { return adOverlayCountdown(rt) >= 0; }

    void mouseMove(Runtime& rt, Vec2 p) {
        rt.input.mouse = p;
        if (auto* sb = byId<Scrollbar>(rt, dragBar_)) dragTo(*sb, p);
    }

    void mouseDown(Runtime& rt, Vec2 p) {
        rt.input.mouse = p;
        if (ServiceBundle* s = host_.services()) notePointerPress(*s);
        if (inspector_.press(rt, p)) return;
        if (adOverlayClick(rt, p.x, p.y)) return;
        rt.input.mouseDown = true;
        InputField* field = topmostUnder<InputField>(rt, p);
        if (field && !field->interactable) field = nullptr;
        if (!field || field->object()->id() != focusField_) unfocus(rt);
        if (field) {
            field->focused = true;
            focusField_ = field->object()->id();
            SDL_StartTextInput();
        }
        if (auto* sb = topmostUnder<Scrollbar>(rt, p); sb && sb->interactable) {
            dragBar_ = sb->object()->id();
            dragTo(*sb, p);
        }
        Button* b = hitTestButton(rt, p.x, p.y);
        pressedButton_ = b ? b->object()->id() : 0;
    }

    void mouseUp(Runtime& rt, Vec2 p) {
        rt.input.mouse = p;
        rt.input.mouseDown = false;
        dragBar_ = 0;
        // A press counts where it was let go over the same button, as on a phone.
        Button* pressed = byId<Button>(rt, pressedButton_);
        pressedButton_ = 0;
        if (pressed && hitTestButton(rt, p.x, p.y) == pressed) {
            pressed->click();
        }
    }

    void wheel(Runtime& rt, int steps) {
        if (inspector_.visible()) {
            inspector_.scroll(rt.input.mouse, steps);
            return;
        }
        if (auto* sb = topmostUnder<Scrollbar>(rt, rt.input.mouse); sb && sb->interactable)
            sb->setValue(sb->value + (sb->vertical ? 0.1f : -0.1f) * steps);
    }

    void dragTo(Scrollbar& sb, Vec2 p) {
        ScreenRect r = sb.obj().screenRect();
        float len = sb.vertical ? r.h : r.w;
        float handle = len * std::clamp(sb.size, 0.05f, 1.0f);
        float travel = std::max(1.0f, len - handle);
        float v = sb.vertical ? 1 - (p.y - r.y - handle * 0.5f) / travel
                              : (p.x - r.x - handle * 0.5f) / travel;
        sb.setValue(clamp01(v));
    }

    void unfocus(Runtime& rt) {
        if (auto* f = byId<InputField>(rt, focusField_)) f->endEdit();
        focusField_ = 0;
        SDL_StopTextInput();
    }

    GameHost& host_;
    const WindowOptions& opts_;
    SDL_Window* win_ = nullptr;
    SDL_Renderer* ren_ = nullptr;
    std::string rendererName_;
    bool videoUp_ = false, padsUp_ = false, vsyncPaces_ = false, vsyncOn_ = false;
    bool targetsOk_ = false;
    int refresh_ = 0, frameRate_ = kDefaultFrameRate, maxTexW_ = 16384, maxTexH_ = 16384;
    DisplayRequest request_;
    int wantW_ = 0, wantH_ = 0;  // the drawing size asked for and usable (0: the window's)
    SDL_Texture* canvas_ = nullptr;
    int canvasW_ = 0, canvasH_ = 0;
    bool canvasShown_ = false;  // the last frame went through the canvas
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Sound> sound_;
    InputMap input_;
    Inspector inspector_;
    std::unique_ptr<ScriptRunner> runner_;
    Runtime* hooked_ = nullptr;
    uint64_t pressedButton_ = 0, dragBar_ = 0, focusField_ = 0;
    bool running_ = true, finishing_ = false, drewThisFrame_ = false;
    int shotResult_ = -1;  // -1 not taken, 0 written, 1 failed
    double playTime_ = 0;
    double fps_ = 0, fpsSince_ = 0, workMs_ = 0;
    std::string fpsTitle_;
    int fpsFrames_ = 0;
    std::unordered_set<std::string> seen_;
    std::vector<std::string> seenOrder_;
};
}  // namespace

int runWindowed(GameHost& host, const WindowOptions& opts) {
    Window w(host, opts);
    return w.run();
}
