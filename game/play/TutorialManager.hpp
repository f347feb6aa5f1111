#pragma once
// The road-sign guides and the controls tutorial. A guide box on the road shows a sign's name, a
// line of advice and the sign's picture while the game runs in slow motion; most guides close
// themselves after a moment, the turn guides wait for their close control. The controls tutorial
// is shown once per installation.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Object;
class Text;
class Image;

class TutorialManager : public Component {
    PL_COMPONENT(TutorialManager)
  public:
    enum class TutorialThings : int {
        Stop = 0,
        Yield = 1,
        RightTurn = 2,
        LeftTurn = 3,
        OneWay = 4,
        OnlyDirection = 5,
        NoParking = 6,
        DoNotEnter = 7,
        NoUTurn = 8,
        NoTurn = 9,
        DonotPass = 10,
        SpeedLimit80 = 11,
        LaneSplitting = 12,
        RoadWorkAhead = 13,
        Y_Junction = 14,
        Two_Way_Traffic = 15,
        Intersection = 16,
        Pedestrian = 17,
        Bump = 18,
        School_Speed_Limit_20 = 19,
        Bike_Path_Only = 20,
        Chevron = 21,
        T_Section = 22,
        Pass_Left_Right_Obstacle = 23,
        Lan_Ends = 24,
        Traffic_Signal = 25,
    };
    static constexpr int kGuideCount = 26;
    static constexpr float kGuideTimeScale = 0.0325f;
    static constexpr float kGuideHoldTime = 0.09f;  // scaled seconds before a guide closes itself
    static constexpr float kEaseBackTime = 0.75f;   // real seconds back to full speed
    static constexpr float kControlsTimeScale = 0.7f;

    // The value names in order, for level data and scripts.
    static const std::vector<std::string>& thingNames();
    // The picture name of a guide ("guideStop"); the renderer draws each of these.
    static std::string pictureName(TutorialThings thing);

    struct Picture {
        std::string sprite;
        Vec2 nativeSize{170, 170};
    };

    Text* signNameText = nullptr;
    Object* guideDialogue = nullptr;
    Text* guideDialogueText = nullptr;
    Image* trafficSign = nullptr;
    std::vector<Picture> signs;  // by TutorialThings value
    Object* rightTurnBg = nullptr;
    Object* leftTurnBg = nullptr;
    Object* speedDialouge = nullptr;
    bool isGuideDialougeOn = false;
    Object* leftControlsTutorial = nullptr;   // overlay of the left-hand layout
    Object* rightControlsTutorial = nullptr;  // overlay of the right-hand layout
    int guidesShown = 0;                      // for the log and scripts

    static TutorialManager* instance();
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void showTutorialGuide(TutorialThings thing);
    void hideAfterSeconds();
    void checkControlsTutorial();
    void okGotIt();

  private:
    void restoreSignLayout();
    // The layout's own size, scale and place of the picture, for the guides that keep it.
    Vec2 defaultSize_{170, 170}, defaultScale_{1, 1}, defaultPos_{0, 0};
    int lastThing_ = -1;
};

using TutorialThings = TutorialManager::TutorialThings;
