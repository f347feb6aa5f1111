#pragma once
// Draws what the player sees: the ground plane from above through the active camera, every shown
// Shape, then the UI widgets of the 1280 x 720 reference canvas, scaled into the output and
// centred (the world fills the whole output; the canvas keeps its proportions).
//
// The renderer works on any SDL_Renderer: a window's, or a software renderer on a memory surface
// (tests, the icon, benchmarks), and software rendering gives the same pixels everywhere.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"

struct SDL_Renderer;
class Runtime;
class Camera;

// Where the reference canvas sits in an output of outW x outH pixels.
struct Letterbox {
    float scale = 1, offsetX = 0, offsetY = 0;
    int outW = 1280, outH = 720;
    static Letterbox fit(int outW, int outH);
    Vec2 toReference(float px, float py) const;
    Vec2 toOutput(float rx, float ry) const;
};

// What one frame drew, so tests and `--report-drawn` can tell what a player was shown.
struct DrawReport {
    std::vector<std::string> texts;  // UI texts, input-field texts and shape labels, in draw order
    std::vector<std::string> overlayTexts;  // texts of the overlays (frame rate, inspector)
    int shapes = 0;
    int uiObjects = 0;
    int groundTiles = 0;  // ground tiles copied instead of painting the grounds
    int uiPictures = 0;   // UI plates and pictures copied from a texture made on an earlier frame
    int uiPicturesHeld = 0;        // such textures the renderer keeps after this frame
    long uiPicturePixelsHeld = 0;  // and the pixels they hold
    bool camera = false;
};

class Renderer {
  public:
    // fontDir holds DejaVuSans.ttf and DejaVuSans-Bold.ttf. Missing fonts are reported once and
    // texts are then drawn as boxes, one per character.
    explicit Renderer(SDL_Renderer* r, std::string fontDir = "/usr/share/fonts/truetype/dejavu");
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool fontsLoaded() const;
    const std::string& fontProblem() const;

    // Clears the output and draws the world and the UI of rt.
    void draw(Runtime& rt);
    const DrawReport& lastFrame() const { return report_; }
    Letterbox letterbox() const;
    static Camera* activeCamera(Runtime& rt);
    // Draws every frame on this colour instead of the ground's (alpha 0 leaves the output clear).
    void setClearColor(Color c);
    // Opaque fills overwrite what is under them, which the software renderer does far faster
    // than mixing. On: every fill is mixed, the slow way, to compare pictures against.
    void setBlendEveryFill(bool on);
    // On (the default): the grounds of a dressed level are painted once into tiles fixed to the
    // world and copied each frame. Off: painted directly every frame, to compare pictures against.
    void setGroundTiles(bool on);
    // On (the default): UI plates and drawn pictures that stay the same are painted once into a
    // texture and copied. Off: painted directly every frame, to compare pictures against.
    void setUiPictures(bool on);
    // Where the drawings of the world (content/art) are read from; the source tree's by default.
    void setArtDir(const std::string& dir);

    // Drawing in reference pixels, for overlays (frame rate, inspector) and the icon.
    void fillRect(const ScreenRect& r, Color c);
    void outlineRect(const ScreenRect& r, Color c, float thickness);
    void fillPolygon(const std::vector<Vec2>& pts, Color c);  // convex, reference pixels
    enum class HAlign { Left, Center, Right };
    // Text inside a box (wrapped to its width when wrap is set), vertically centred.
    void text(const std::string& s, const ScreenRect& box, int fontSize, Color c, HAlign align,
              bool bold = false, bool wrap = true);
    // Width in reference pixels of one line of text.
    float textWidth(const std::string& s, int fontSize, bool bold = false);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    DrawReport report_;
};
