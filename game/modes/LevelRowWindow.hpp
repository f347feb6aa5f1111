#pragma once
// The visible window of a horizontally scrolling row of level buttons: the row's scroll bar
// slides the strip of buttons, and only the buttons inside the window are shown (the interface
// draws no clipping of its own). A row that belongs to one mode shows only while that mode is
// the stored one; the three rows of the level selection share one place on the panel.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Scrollbar;

class LevelRowWindow : public Component {
    PL_COMPONENT(LevelRowWindow)
  public:
    int mode = -1;  // -1: always shown
    Object* strip = nullptr;
    Scrollbar* scroll = nullptr;
    float viewWidth = 840;
    float stripWidth = 840;
    float spacing = 120;

    void lateUpdate() override;
    void describe(Describe& d) override;

    // The scroll position that brings button `index` of a strip into the middle of the window.
    static float scrollFor(int index, float spacing, float stripWidth, float viewWidth);
    // Pages the row by one window's width (the arrow buttons beside it).
    void page(int direction);
};

// Makes an interface look follow its object's scale, so grow and shrink animations show.
class ScaleLookSync : public Component {
    PL_COMPONENT(ScaleLookSync)
  public:
    void lateUpdate() override;
    void describe(Describe& d) override;
};
