# The stat bars: with every level at 1 a bar's target is its paired base value plus a ninth of
# what its own base leaves (vehicle 0: turbo 0.2, suspension 0.25, brake 0.3, engine 0.22), and
# the percentages count up with the bars.
profile fresh
pref int ProfileSubmit 1
pref int First 1
pref int Cutscene 1
boot RACING_GAME_GARAGE_demo_02
frames 2
click playCutscene
wait 0.7
expect pref int DefaultCustomizeValues 1
expect pref int 0CurrentTurboLevel 1
expect pref int 10CurrentNitroLevel 1
expect UpgradePlusCustomization.turboFillBar.fill 0.17 within 0.03
expect UpgradePlusCustomization.turboFillBar.fill 0.192 within 0.001
# The label counts up with the bar (it reads the fill the bar had when the frame began).
expect UpgradePlusCustomization.turboPercentageTxt.text "18 %"
wait 1
expect UpgradePlusCustomization.turboFillBar.fill 0.33889 within 0.001
expect UpgradePlusCustomization.brakeFillBar.fill 0.27778 within 0.001
expect UpgradePlusCustomization.engineFillBar.fill 0.38667 within 0.001
expect UpgradePlusCustomization.suspensionFillBar.fill 0.33333 within 0.001
expect UpgradePlusCustomization.turboPercentageTxt.text "33 %"
expect UpgradePlusCustomization.brakePercentageTxt.text "27 %"
expect UpgradePlusCustomization.enginePercentageTxt.text "38 %"
expect UpgradePlusCustomization.suspensionPercentageTxt.text "33 %"

# The upgrade screen: every category reads 1/5, and a tab shows the price of its own next level.
pref float TotalEarning 1000
click openUpgrades
expect UIManager.upgradPanel.active true
expect UIManager.selectVehiclePanel.active false
expect CarUpgradation.individualRatioText[0].text 1/5
expect CarUpgradation.individualRatioText[4].text 1/5
expect CarUpgradation.upgradeDialouge.active false
click footerUpgradeImage0
expect CarUpgradation.upgradeDialouge.active true
expect CarUpgradation.upgradeThingText.text TURBO
expect CarUpgradation.upgradeRatio.text 1/5
expect CarUpgradation.upgradeAmount.text 200
expect object.footerUpgradeImage0.Image.sprite tabPressed
expect object.footerUpgradeImage1.Image.sprite tabUnpressed
wait 1
expect CarUpgradation.fillUpgradeImage.fill 0.2
click footerUpgradeImage2
expect CarUpgradation.upgradeThingText.text BRAKE
expect CarUpgradation.upgradeAmount.text 140
click footerUpgradeImage4
expect CarUpgradation.upgradeThingText.text NOS
expect CarUpgradation.upgradeAmount.text 300

# Buying turbo: the label after each purchase is what the next one takes.
click footerUpgradeImage0
click upgradeButton
expect pref float TotalEarning 800
expect pref int 0CurrentTurboLevel 2
expect CarUpgradation.upgradeAmount.text 300
expect CarUpgradation.upgradeRatio.text 2/5
expect CarUpgradation.individualRatioText[0].text 2/5
expect UIManager.earning.text 800
expect sound garage.turboUpgrade 1
click upgradeButton
expect pref float TotalEarning 500
expect CarUpgradation.upgradeAmount.text 400
click upgradeButton
expect pref float TotalEarning 100
expect pref int 0CurrentTurboLevel 4
expect CarUpgradation.upgradeAmount.text 500

# Short of the last step: the warning, nothing written.
click upgradeButton
expect UIManager.notEnoughPanel.active true
expect pref float TotalEarning 100
expect pref int 0CurrentTurboLevel 4
click notEnoughOkButton

# Exactly the price of 4 -> 5: no coins left, FULL, 5/5, and the button is done.
pref float TotalEarning 500
click upgradeButton
expect pref float TotalEarning 0
expect pref int 0CurrentTurboLevel 5
expect CarUpgradation.upgradeAmount.text FULL
expect CarUpgradation.upgradeRatio.text 5/5
expect CarUpgradation.individualRatioText[0].text 5/5
expect CarUpgradation.upgradeButton.interactable false
expect object.upgradeCoin.active false
pref float TotalEarning 5000
call CarUpgradation.upgrade
expect pref float TotalEarning 5000
expect pref int 0CurrentTurboLevel 5
# Another category buys as before; coming back to turbo it is still full.
click footerUpgradeImage3
expect CarUpgradation.upgradeButton.interactable true
expect object.upgradeCoin.active true
expect CarUpgradation.upgradeAmount.text 240
click footerUpgradeImage0
expect CarUpgradation.upgradeAmount.text FULL
expect CarUpgradation.upgradeRatio.text 5/5
expect CarUpgradation.upgradeButton.interactable false

# Back on the selection screen the turbo bar stands higher: (1 - 0.2) / 9 x 5 + 0.25.
click upgradeBack
expect UIManager.upgradPanel.active false
expect UIManager.selectVehiclePanel.active true
expect CarUpgradation.upgradeDialouge.active false
wait 1.3
expect UpgradePlusCustomization.turboFillBar.fill 0.69444 within 0.001

# A dear vehicle: the price reads as a plain number on the tab, grouped by thousands after a buy.
pref int Vehicle10 1
pref int SelectedVehicleIndex 10
pref float TotalEarning 5000
load RACING_GAME_GARAGE_demo_02
frames 2
click playCutscene
click openUpgrades
click footerUpgradeImage3
expect CarUpgradation.upgradeAmount.text 1200
click upgradeButton
expect pref float TotalEarning 3800
expect pref int 10CurrentEngineLevel 2
expect CarUpgradation.upgradeAmount.text 1,800
