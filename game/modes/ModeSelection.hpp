#pragma once
// The four-mode screen of the driving school: lesson, parking, self-creative and license, each
// opened by progress or by its unlock grant. Each button shows child 0 when open, child 1 when
// locked, and its last child is the lock bubble a tap on a locked entry shows.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Text;
class Image;
class Button;

class ModeSelection : public Component {
    PL_COMPONENT(ModeSelection)
  public:
    static ModeSelection* instance();
    static constexpr float kOpenAfter = 4;  // more cleared levels than this open an entry
    static constexpr float kCourseLength = 30;
    static constexpr float kLicenseLength = 20;

    std::vector<Object*> modeButtons;  // 0 lesson, 1 parking, 2 self-creative, 3 license
    Image* lessonModeCompletionBar = nullptr;
    Image* parkingModeCompletionBar = nullptr;
    Image* selfCreativeCompletionBar = nullptr;
    Image* licenseModeCompletionBar = nullptr;
    Text* lessonModePercent = nullptr;
    Text* parkingModePercent = nullptr;
    Text* selfModePercent = nullptr;
    Text* licenseModePercent = nullptr;
    Object* popUpDialouge = nullptr;
    Text* popUpText = nullptr;

    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void selectMode(int modeNum);
    void back();
    void hideLock();
    void hideLockInt(int i);
    void watchVideoToUnlockMode();
    void afterWatchVideoModeComplete();

    // Whether entry 1 to 3 opens on a tap (entry 0 always does).
    static bool entryOpen(int entry);

  private:
    void openLook(int entry);
    void showLockBubble(int entry, bool on);
};
