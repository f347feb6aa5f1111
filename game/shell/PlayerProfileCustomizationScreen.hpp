#pragma once
// The profile dialog: name field, avatar chooser, flag list and the terms tick box. It opens by
// itself until it has been accepted once; avatar and flag are stored at once, the name on every
// keystroke.
#include <string>
#include <vector>

#include "engine/Component.hpp"

class Object;
class Text;
class Image;
class Button;
class InputField;

class PlayerProfileCustomizationScreen : public Component {
    PL_COMPONENT(PlayerProfileCustomizationScreen)
  public:
    static constexpr int kLastAvatar = 4;
    static constexpr const char* kDefaultName = "JOHN DOE";

    Object* CameraObj = nullptr;  // its animation starts once the profile exists
    std::string cameraState = "Start";
    InputField* playerNameIF = nullptr;
    Text* PlayerName = nullptr;
    Image* pPlayerIcon = nullptr;
    std::vector<std::string> playerIcon;  // avatar pictures, index = avatar id
    int selectedAvatarID = 0;
    std::vector<Object*> orgProfileBtnHandlers;  // [0] previous, [1] next
    std::vector<std::string> countryNames;
    std::vector<std::string> CountryFlags;
    std::vector<Object*> flagHolder;  // child 0 tick, child 2 flag picture, child 3 name label
    Button* AcceptBtn = nullptr;
    Object* CheckBtn = nullptr;  // child 0 is the tick
    Object* ProfileDialoge = nullptr;
    Object* DailyReward = nullptr;
    Text* PlayerNameTxt = nullptr;
    Image* SelectedFlag = nullptr;
    Image* selectedAvatar = nullptr;

    void awake() override;
    void onEnable() override;
    void describe(Describe& d) override;

    // Shows the dialog's screen afresh: each showing counts as a new one.
    void ShowScreen();
    void OpenProfile();
    void SetPlayerAvatar(int type);
    void BtnOnSelectCountry(int id);
    void checkFunc();
    void OnTextWrite();
    void AcceptProfile();
    void AcceptProfileCustom();
    void ShowRewardPanel();
    void VisitWeb();

  private:
    void tickFlag(int id);
    void setBrowseButton(int which, bool on);
    void startCamera();
    void showOutsideProfile();
    bool tickShowing() const;
};
