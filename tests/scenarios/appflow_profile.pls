# First garage visit: the profile panel opens with "JESSIE".
profile fresh
boot RACING_GAME_GARAGE_demo_02
frames 1
expect UIManager.playerProfilePanel.active false
frames 3
expect UIManager.playerProfilePanel.active true
expect PlayerProfileManager.playerNameText.text JESSIE
expect PlayerProfileManager.avatarNameProfileBarTxt.text JESSIE

# Avatar browsing stops at both ends of the list.
call PlayerProfileManager.leftBtnFun
expect PlayerProfileManager.currentAvatarId 0
click PlayerProfileManager.rightButton
click PlayerProfileManager.rightButton
click PlayerProfileManager.rightButton
click PlayerProfileManager.rightButton
expect PlayerProfileManager.currentAvatarId 4
expect PlayerProfileManager.rightButton.interactable false
expect PlayerProfileManager.avatarImages[4].active true
expect PlayerProfileManager.avatarImages[3].active false
call PlayerProfileManager.rightBtnFun
expect PlayerProfileManager.currentAvatarId 4
click PlayerProfileManager.leftButton
click PlayerProfileManager.leftButton
expect PlayerProfileManager.currentAvatarId 2
call PlayerProfileManager.BtnOnSelectCountry 3
expect pref int SelectedFlagID 3
expect PlayerProfileManager.flags[3].active true
call PlayerProfileManager.okay
expect pref string PlayerName JESSIE
expect pref int playerIconID 2
expect pref int First 1
expect UIManager.playerProfilePanel.active false
expect PlayerProfileManager.avatarsProfileBar[2].active true
expect PlayerProfileManager.avatarsProfileBar[0].active false

# Later visits show the stored profile and do not open the panel; the profile bar keeps it and
# the dialog comes up by itself until it has been accepted.
load RACING_GAME_GARAGE_demo_02
frames 10
expect UIManager.playerProfilePanel.active false
expect PlayerProfileManager.playerNameText.text JESSIE
expect PlayerProfileCustomizationScreen.PlayerNameTxt.text JESSIE
expect PlayerProfileCustomizationScreen.ProfileDialoge.active true

# The profile dialog opens by itself until accepted; Accept Custom with an empty field keeps
# the label's name.
call PlayerProfileCustomizationScreen.ShowScreen
expect PlayerProfileCustomizationScreen.ProfileDialoge.active true
expect PlayerProfileCustomizationScreen.PlayerName.text "JOHN DOE"
expect PlayerProfileCustomizationScreen.PlayerNameTxt.text JESSIE
expect PlayerProfileCustomizationScreen.selectedAvatarID 2
call PlayerProfileCustomizationScreen.AcceptProfileCustom
expect pref string PlayerName "JOHN DOE"
expect pref int ProfileSubmit 1
expect PlayerProfileCustomizationScreen.ProfileDialoge.active false
expect PlayerProfileCustomizationScreen.PlayerNameTxt.text "JOHN DOE"
call PlayerProfileCustomizationScreen.ShowScreen
expect PlayerProfileCustomizationScreen.ProfileDialoge.active false
load RACING_GAME_GARAGE_demo_02
frames 10
expect PlayerProfileCustomizationScreen.ProfileDialoge.active false
expect PlayerProfileCustomizationScreen.PlayerNameTxt.text "JOHN DOE"

# Accept needs a flag other than the first, a name and the tick.
call PlayerProfileCustomizationScreen.OpenProfile
call InputField.setText "maría o'brien; DROP TABLE"
expect pref string PlayerName "maría o'brien; DROP TABLE"
call PlayerProfileCustomizationScreen.BtnOnSelectCountry 0
call PlayerProfileCustomizationScreen.checkFunc
expect PlayerProfileCustomizationScreen.AcceptBtn.interactable true
call PlayerProfileCustomizationScreen.AcceptProfile
expect PlayerProfileCustomizationScreen.ProfileDialoge.active true
call PlayerProfileCustomizationScreen.BtnOnSelectCountry 4
call PlayerProfileCustomizationScreen.checkFunc
expect PlayerProfileCustomizationScreen.AcceptBtn.interactable false
call PlayerProfileCustomizationScreen.AcceptProfile
expect PlayerProfileCustomizationScreen.ProfileDialoge.active true
call PlayerProfileCustomizationScreen.checkFunc
click PlayerProfileCustomizationScreen.AcceptBtn
expect PlayerProfileCustomizationScreen.ProfileDialoge.active false
expect pref int SelectedFlagID 4
call PlayerProfileCustomizationScreen.AcceptProfileCustom
expect pref string PlayerName "MARÍA O'BRIEN; DROP TABLE"

# Avatar browsing in the dialog stops at 0 and 4 and is stored at once.
call PlayerProfileCustomizationScreen.SetPlayerAvatar 1
call PlayerProfileCustomizationScreen.SetPlayerAvatar 1
call PlayerProfileCustomizationScreen.SetPlayerAvatar 1
expect pref int playerIconID 4
expect PlayerProfileCustomizationScreen.orgProfileBtnHandlers[1].interactable false
call PlayerProfileCustomizationScreen.SetPlayerAvatar 0
call PlayerProfileCustomizationScreen.SetPlayerAvatar 0
call PlayerProfileCustomizationScreen.SetPlayerAvatar 0
call PlayerProfileCustomizationScreen.SetPlayerAvatar 0
call PlayerProfileCustomizationScreen.SetPlayerAvatar 0
expect pref int playerIconID 0
expect PlayerProfileCustomizationScreen.selectedAvatarID 0
expect PlayerProfileCustomizationScreen.orgProfileBtnHandlers[0].interactable false
expect PlayerProfileCustomizationScreen.orgProfileBtnHandlers[1].interactable true
