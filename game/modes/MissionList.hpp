#pragma once
// The driving school's level lists (lesson, parking, license): one design told once, with the few
// differences of each list in its Rules. A row of Mission buttons shows the cleared levels played,
// fills the newest level's ring and highlights it the first time, and scrolls to it.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

class Object;
class Image;
class Scrollbar;
class Mission;

class MissionList : public Component {
  public:
    struct Rules {
        const char* clearedKey;
        int wrapCount;       // the count that treats level 0 as the newest; 0: the button count
        int visitCount;      // levels selectLevel walks; 0: all buttons
        float bgLockShrink;  // how long animateBg shrinks the locked look
        bool nineteenRule;   // the license list's extra step at count 19
        bool backToGarage;   // back goes to the vehicle panel (lesson) or the four-mode screen
    };

    std::vector<Object*> levels;  // objects carrying a Mission
    Scrollbar* horizontalScroll = nullptr;
    Image* demoImage = nullptr;
    bool firstTime = false;
    bool lerp = false;
    Object* driveButton = nullptr;  // lesson
    Object* backButton = nullptr;   // parking, license

    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void describe(Describe& d) override;

    void checkAnimate();
    void onlyForFirstLevel();
    void checkUnlockLevel();
    void LerpToLevel();
    void animateBg(float level);
    void selectLevel(int num);
    void Drive();
    void back();
    void backVehicleSelection();

  protected:
    virtual Rules rules() const = 0;
    virtual Object* ownPanel() const = 0;

  private:
    float count() const;  // the stored count, 0 to the number of buttons
    int newest() const;   // the count, or 0 where it wraps
    Mission* at(int i) const;
    Routine scrollRoutine(float target, int n);
};

class LessonMode : public MissionList {
    PL_COMPONENT(LessonMode)
  public:
    static LessonMode* instance();
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
    void checkLessonModeLevel() { checkUnlockLevel(); }

  protected:
    Rules rules() const override;
    Object* ownPanel() const override;
};

class ParkingMode : public MissionList {
    PL_COMPONENT(ParkingMode)
  public:
    static ParkingMode* instance();
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
    void checkParkingModeLevel() { checkUnlockLevel(); }

  protected:
    Rules rules() const override;
    Object* ownPanel() const override;
};

class LicenseMode : public MissionList {
    PL_COMPONENT(LicenseMode)
  public:
    static LicenseMode* instance();
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
    void checkParkingModeLevel() { checkUnlockLevel(); }

  protected:
    Rules rules() const override;
    Object* ownPanel() const override;
};
