#pragma once
// The first-visit profile panel of the garage: a default name, an avatar to browse and a flag to
// pick; Okay stores the profile and the panel does not open by itself again.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Button;
class Text;

class PlayerProfileManager : public Component {
    PL_COMPONENT(PlayerProfileManager)
  public:
    static constexpr float kOpenDelay = 0.05f;

    std::vector<Object*> avatarImages;  // exactly one is shown
    Button* leftButton = nullptr;
    Button* rightButton = nullptr;
    Text* playerNameText = nullptr;
    std::vector<Object*> flags;  // each has its tick as first child
    std::vector<Object*> avatarsProfileBar;
    Text* avatarNameProfileBarTxt = nullptr;
    int currentAvatarId = 0;

    void awake() override;
    void describe(Describe& d) override;

    void openPanel();
    void leftBtnFun();
    void rightBtnFun();
    void checkLeftRightButton();
    void BtnOnSelectCountry(int id);
    void okay();
};
