#pragma once
// Fixes the frame rate and lowers the rendering resolution once at start. The lowered size is
// the renderer's internal resolution (the window keeps its display mode): the window reads
// renderWidth/renderHeight and targetFrameRate from the instance.
#include "engine/Component.hpp"

class FpsCount : public Component {
    PL_COMPONENT(FpsCount)
  public:
    static FpsCount* instance() { return instance_; }

    float resolutionScale = 0.75f;
    int targetFrameRate = 60;
    // What was requested at start (0 until then).
    int renderWidth = 0, renderHeight = 0;
    bool fullScreen = false;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

  private:
    static inline FpsCount* instance_ = nullptr;
};
