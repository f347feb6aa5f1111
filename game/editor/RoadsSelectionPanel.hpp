#pragma once
// The road tab: the player lays the template's patches one by one, each time with the one
// road-piece button the editor highlights (a pointing finger shows it). After the last patch the
// tabs go away and the closing flight begins.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Scrollbar;

class RoadsSelectionPanel : public Component {
    PL_COMPONENT(RoadsSelectionPanel)
  public:
    static constexpr float kScrollTime = 0.75f;
    static constexpr float kEndingDelay = 1.5f;

    std::vector<Object*> roadButtons;  // one per road-piece kind
    std::vector<Object*> anims;        // the finger over each road button
    Scrollbar* horizontalScroll = nullptr;

    int roadCount = 0;  // the patch being asked for
    int roadID = 0;     // the button asked for

    static RoadsSelectionPanel* instance();
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void askToSelectRoadPatch();
    void selectRoadPatch(int index);
    void endingLerp();

  private:
    void allOff();
    bool done_ = false;
};
