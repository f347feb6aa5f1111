#pragma once
// The mode screen of the garage's Play: Beginner, Average and Expert with their progress, the
// Expert lock (opened by 10 Average levels or two rewarded videos) and the stored mode's
// highlight. Choosing a mode hands over to the level selection on the lesson panel.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Text;
class Image;
class Button;

class ModeScript : public Component {
    PL_COMPONENT(ModeScript)
  public:
    static constexpr float kLevelPanelDelay = 0.3f;

    std::vector<Object*> modeLevels;  // by mode number 0, 1, 2
    std::vector<Object*> modeHover;
    Button* thirdModeButton = nullptr;
    Object* thirdModeLock = nullptr;
    Text* videoWatchText = nullptr;
    int modeNum = 0;
    Text* modePercentageBeginner = nullptr;
    Text* modePercentageAverage = nullptr;
    Text* modePercentageExpert = nullptr;
    Image* fillImageBarBeginner = nullptr;
    Image* fillImageBarAverage = nullptr;
    Image* fillImageBarExpert = nullptr;

    void start() override;
    void describe(Describe& d) override;

    void SelectionMode(int index);
    void OnWatchUnlockMode();
    void Back();

  private:
    void fillProgress();
    void evaluateExpertLock();
    void highlightStoredMode();
    void openExpert();
    void afterUnlockVideo();
    void switchToLevelPanel();
};
