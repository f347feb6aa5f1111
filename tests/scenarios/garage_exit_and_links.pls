# The garage's exit dialogue, the privacy notice and the store links.
profile fresh
pref int ProfileSubmit 1
pref int First 1
pref int Cutscene 1
boot RACING_GAME_GARAGE_demo_02
frames 2
click playCutscene
click exitButton
expect UIManager.exitPanel.active true
click exitNo
expect UIManager.exitPanel.active false
click exitButton
click rateUs
expect url "https://parkline.example.com/rate?id=com.parkline.drivingschool"
click exitNo

# The notice opens only until it has been accepted; the tick box toggles its mark.
call VehicleSelection.privacyPolicy
expect UIManager.privacyPolicyPanel.active true
expect object.privacyTick.active false
click privacyTickBox
expect object.privacyTick.active true
click privacyTickBox
expect object.privacyTick.active false
click privacyRead
expect url "https://parkline.example.com/privacy-policy"
click acceptPrivacyPolicy
expect pref int privacy 1
expect UIManager.privacyPolicyPanel.active false
call VehicleSelection.privacyPolicy
expect UIManager.privacyPolicyPanel.active false

# Back to the main menu through the loading overlay.
click exitButton
click exitToMenu
expect VehicleSelection.loading.active true
wait 5
expect scene MainMenu
