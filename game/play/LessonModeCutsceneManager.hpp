#pragma once
// The lesson intro scene: places the demonstration car on the lesson's path, shows the lesson's
// scenery, sign and explanation, and leads to the driving scene "Day" on start or skip.
#include <string>
#include <vector>

#include "engine/Component.hpp"

class Object;
class Image;
class Text;
class WaypointMover;

class LessonModeCutsceneManager : public Component {
    PL_COMPONENT(LessonModeCutsceneManager)
  public:
    static LessonModeCutsceneManager* instance();
    static constexpr float kSkipButtonDelay = 1.5f;
    static constexpr float kStartDelay = 1.5f;
    static constexpr const char* kDrivingScene = "Day";

    bool isTesting = false;
    int levelNum = 0;
    int level = 0;
    Object* playerCar = nullptr;
    std::vector<Object*> pathManager;  // each path's children are its points
    WaypointMover* mover = nullptr;
    std::vector<Object*> cutScenes;
    std::vector<Object*> spawnPosition;
    std::vector<std::string> descriptions;
    std::vector<std::string> roadSigns;  // pictures
    Image* currentRoadSign = nullptr;
    Text* descriptionText = nullptr;
    Object* dummyLoadingText = nullptr;
    Object* skipButton = nullptr;
    Object* startButton = nullptr;
    Object* loadingPanel = nullptr;
    Object* dialouge = nullptr;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void spawn();
    void showSignInfo();
    void showSkipButton();
    void startLevel();
    void startAfterTime();
    void skip();

  private:
    void skipButtonInteractable(bool on);
    void loadDrivingScene();
};
