#!/bin/sh
# Writes the pictures in docs/screenshots/ from the built game:
#   scripts/screenshots.sh [BUILD_DIR]      (default build/dev)
# Each picture is a short script played in the window; the window is drawn by SDL's software
# renderer on its offscreen driver, so no display is needed and the pixels are the same anywhere.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dev}
bin=$build/parkline
out=$root/docs/screenshots
if [ ! -x "$bin" ]; then
    echo "screenshots: no game at $bin (build it first, or pass the build folder)" >&2
    exit 2
fi
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy

shot() {
    name=$1
    shift
    printf '%s\n' "$@" >"$tmp/$name.pls"
    # The picture is taken when the script ends.
    if ! "$bin" --script "$tmp/$name.pls" --screenshot "$out/$name.png" --after 100000 \
        --log error >"$tmp/$name.log" 2>&1; then
        cat "$tmp/$name.log" >&2
        echo "screenshots: $name failed" >&2
        exit 1
    fi
    echo "wrote $out/$name.png"
}

# A player past the first-run screens, so each picture shows its screen and nothing in front.
known='pref int PlayAd 1'
seen="pref int First 1"
shot splash "profile fresh" "boot" "wait 0.5"
shot main-menu "profile fresh" "boot MainMenu" "wait 1.5"
shot menu "profile fresh" "pref int privacyPolicy 1" "boot MainMenu" "wait 1" "call UnlockStatic.applyPrivacyPolicy" "wait 0.6"
shot daily-reward "profile fresh" "boot MainMenu" "wait 1" "call UnlockStatic.applyPrivacyPolicy" "wait 0.3" \
    "call MainMenu.OnDailyReward" "wait 0.6"
shot settings "profile fresh" "boot MainMenu" "wait 1" "call UnlockStatic.applyPrivacyPolicy" "wait 0.3" \
    "call SettingPanelManager.OpenSettingPanel" "wait 0.6"
shot profile "profile fresh" "$seen" "pref int Cutscene 1" "pref float FirstTimeVisit 1" \
    "boot RACING_GAME_GARAGE_demo_02" "wait 0.5" "call PlayerProfileCustomizationScreen.OpenProfile" "wait 0.6"
shot garage "profile fresh" "$seen" "pref int ProfileSubmit 1" "pref int Cutscene 1" "pref float FirstTimeVisit 1" \
    "boot RACING_GAME_GARAGE_demo_02" "wait 0.5" "call CutsceneManager.playCutscene" "wait 3"
shot mode-screen "profile fresh" "$known" "$seen" "pref int ProfileSubmit 1" \
    "pref int Cutscene 1" "pref float FirstTimeVisit 1" "pref int M3 2" "pref float LevelModeCleared 12" "pref float LevelMode0Cleared 3" \
    "pref int Mode 0" "boot RACING_GAME_GARAGE_demo_02" "wait 0.5" "call CutsceneManager.playCutscene" "wait 3" "call VehicleSelection.play" "wait 0.5"
shot level-row "profile fresh" "$seen" "pref int ProfileSubmit 1" "pref int Cutscene 1" \
    "pref float FirstTimeVisit 1" "pref int Mode 1" "pref float LevelMode0Cleared 3" "pref int LevelStars1_0 3" "pref int LevelStars1_2 3" \
    "boot RACING_GAME_GARAGE_demo_02" "wait 0.5" "call CutsceneManager.playCutscene" "wait 3" "call ModeScript.SelectionMode 1" "wait 1.6"
shot level-driving "profile fresh" "pref float selectedLevel0 6" "boot Beginner" "wait 1" \
    "call GamePlayManager.pressContinue" "window-key up down" "wait 1.5"
# One of each kind of Beginner level: a spot, a row of spots, a neon bay, a checkpoint run, an
# academy bay, reversing between cars.
for lv in "spot 0" "two-spots 2" "neon 4" "checkpoints 7" "academy 9" "reverse 11"; do
    set -- $lv
    shot "level-$1" "profile fresh" "pref float selectedLevel0 $2" "boot Beginner" "wait 1" \
        "call GamePlayManager.pressContinue" "wait 4"
done
# The parking aids: the car half in a bay, crooked, a cone close behind the nose.
shot parking-aids "profile fresh" "pref float selectedLevel0 1" "boot Beginner" "wait 1" \
    "call GamePlayManager.pressContinue" "wait 0.5" "place 5.2 7.6 14" "wait 0.3"
shot parking-sensors "profile fresh" "pref float selectedLevel0 1" "boot Beginner" "wait 1" \
    "call GamePlayManager.pressContinue" "wait 0.5" "place -4 3.2 0" "wait 0.3"
shot pause "profile fresh" "boot Beginner" "wait 1" "call GamePlayManager.pressContinue" "wait 0.5" \
    "call GamePlayManager.levelPause" "wait 0.5"
shot guide-left-turn "profile fresh" "boot Beginner" "wait 1" \
    "call TutorialManager.showTutorialGuide LeftTurn" "wait 0.3"
shot guide-stop-driving "profile fresh" "pref float selectedLevel0 7" "boot Beginner" "wait 0.3" \
    "click Vehicle.ignitionButton" "key up down" "wait 2" "key up up" "wait 0.5"
shot result "profile fresh" "boot Beginner" "wait 1" "call GamePlayManager.levelComplete" "wait 2"
shot lesson-stop "profile fresh" "pref float selectedLevel 0" "boot Lesson" "wait 9.5"
shot lesson-practice "profile fresh" "pref float selectedLevel 0" "boot Day" "wait 1" \
    "call GamePlayManager.pressContinue" "place 0 -18 0" "wait 0.5"
shot rules-toast "profile fresh" "pref int Mode 0" "pref float selectedLevel0 0" "boot \"Rules Course\"" "wait 1" \
    "call GamePlayManager.pressContinue" "place 0 -77.5 0" "cruise 9" "wait 2"
shot rules-report "profile fresh" "pref int Mode 0" "pref float selectedLevel0 0" "boot \"Rules Course\"" "wait 1" \
    "call GamePlayManager.pressContinue" "place 0 -77.5 0" "cruise 9" "wait 2" "cruise 30" "wait 3.5" \
    "cruise 70" "wait 0.85" "cruise 18" "wait 1" "cruise 25" "wait 5.7" "cruise off" \
    "call GamePlayManager.levelComplete" "wait 1.5"
# The level editor: its three tabs, a finished build seen from the closing viewpoint, the drive.
shot editor-start-tab "profile fresh" "boot SelfCreative" "wait 1" "click startPointButton3" "wait 4"
shot editor-hurdle-tab "profile fresh" "boot SelfCreative" "wait 1" "click startEquip" \
    "click propButton2" "wait 3"
shot editor-road-tab "profile fresh" "pref float SelfCreativeMission 1" "boot SelfCreative" "wait 1" \
    "click startEquip" "click propButton3" "click propsEquip" "wait 1" "click roadButton1" "wait 4"
shot editor-finished-build "profile fresh" "pref float SelfCreativeMission 2" "boot SelfCreative" \
    "wait 1" "click startPointButton1" "click startEquip" "click propButton2" "click propsEquip" \
    "wait 1" "click roadButton4" "wait 1" "click roadButton2" "wait 1" "click roadButton3" "wait 1" \
    "click roadButton1" "wait 1" "click roadButton0" "wait 1" "click roadButton6" "wait 2.9"
shot editor-driving "profile fresh" "boot SelfCreative" "wait 1" "click startPointButton2" \
    "click startEquip" "click propButton0" "click propsEquip" "wait 1" "click roadButton3" "wait 1" \
    "click roadButton2" "wait 1" "click roadButton6" "wait 7" "click Vehicle.ignitionButton" \
    "key up down" "wait 2.5"
shot garage-browse "profile fresh" "pref int ProfileSubmit 1" "pref int First 1" "pref int Cutscene 1" \
    "pref float TotalEarning 2500" "boot RACING_GAME_GARAGE_demo_02" "frames 2" "click playCutscene" \
    "wait 1.5" "call VehicleSelection.rightClick" "wait 1.5"
shot garage-upgrade "profile fresh" "pref int ProfileSubmit 1" "pref int First 1" \
    "pref int Cutscene 1" "pref float TotalEarning 2500" "boot RACING_GAME_GARAGE_demo_02" \
    "frames 2" "click playCutscene" "wait 1.5" "click openUpgrades" "wait 1" \
    "click footerUpgradeImage3" "wait 0.2" "click upgradeButton" "wait 2"
shot garage-buy "profile fresh" "pref int ProfileSubmit 1" "pref int First 1" "pref int Cutscene 1" \
    "pref float TotalEarning 2500" "boot RACING_GAME_GARAGE_demo_02" "frames 2" \
    "click playCutscene" "wait 1.5" "call VehicleSelection.rightClick" "click buyButton" "wait 2.5"
shot custom-garage "profile fresh" "pref int ProfileSubmit 1" "pref int First 1" "pref int Cutscene 1" \
    "pref float TotalEarning 2500" "pref int Car0SpoilerUnlockedStatus3 1" "pref int Car0SelectedSpoiler 3" \
    "pref int Car0ColorUnlockedStatus4 1" "pref int Car0SelectedColor 4" \
    "boot RACING_GAME_GARAGE_demo_02" "frames 2" "click playCutscene" "wait 1.5" \
    "click customizeButton" "wait 3"
shot custom-spoiler "profile fresh" "pref int ProfileSubmit 1" "pref int First 1" "pref int Cutscene 1" \
    "pref float TotalEarning 2500" "boot RACING_GAME_GARAGE_demo_02" "frames 2" "click playCutscene" \
    "wait 1.5" "click customizeButton" "wait 1" "click tabSPOILER" "call SpoilerSelection.selectSpoiler 5" \
    "wait 3"
shot custom-level "profile fresh" "pref int SelectedVehicleIndex 1" \
    "pref int Car1SpoilerUnlockedStatus2 1" "pref int Car1SelectedSpoiler 2" \
    "pref int Car1ColorUnlockedStatus4 1" "pref int Car1SelectedColor 4" \
    "pref int Car1NeonColorUnlockedStatus2 1" "pref int Car1SelectedNeonColor 2" \
    "pref int Car1WheelUnlockedStatus2 1" "pref int Car1SelectedWheel 2" "pref int Mode 0" \
    "pref float selectedLevel0 1" "boot Beginner" "wait 1" "call GamePlayManager.pressContinue" \
    "key up down" "wait 1.2"
# Expert levels after dark: the car's beams, lit tail lamps and the lamps' pools on the ground.
shot night-level "profile fresh" "pref int Mode 2" "pref float selectedLevel2 2" \
    "boot \"Pro Parking\"" "wait 4.5" "click Vehicle.ignitionButton" "wait 1.1" \
    "click Vehicle.seatBeltButton" "wait 0.5" "key up down" "wait 1.2"
shot dusk-level "profile fresh" "pref int Mode 2" "pref float selectedLevel2 0" \
    "boot \"Pro Parking\"" "wait 4.5" "click Vehicle.ignitionButton" "wait 1.1" \
    "click Vehicle.seatBeltButton" "wait 0.5" "key up down" "wait 1.2"
# One level of each Average/Expert scene while driving.
shot pro-parking "profile fresh" "pref int Mode 2" "pref float selectedLevel2 10" \
    "boot \"Pro Parking\"" "wait 4" "click Vehicle.ignitionButton" "wait 1.1" \
    "click Vehicle.seatBeltButton" "wait 0.5" "key up down" "wait 1.5"
shot forest-level "profile fresh" "pref int Mode 1" "pref float selectedLevel 22" \
    "boot \"Open area Forest\"" "wait 1" "call GamePlayManager.pressContinue" "key up down" \
    "wait 2"
shot industrial-level "profile fresh" "pref int Mode 1" "pref float selectedLevel 3" \
    "boot \"Industrial Environment\"" "wait 1" "call GamePlayManager.pressContinue" "key up down" \
    "wait 2"
# The road levels further on, driven there by the autopilot: a bend in the woods, a zebra by a
# school, a T junction on the estate, the loading yard at the end of a delivery and a yield.
shot forest-bend "profile fresh" "pref int Mode 2" "pref float selectedLevel2 8" \
    "boot \"Open area Forest\"" "frames 2" "autopilot 22"
shot forest-zebra "profile fresh" "pref int Mode 2" "pref float selectedLevel2 7" \
    "boot \"Open area Forest\"" "frames 2" "autopilot 33"
shot industrial-junction "profile fresh" "pref int Mode 2" "pref float selectedLevel2 5" \
    "boot \"Industrial Environment\"" "frames 2" "autopilot 19"
shot industrial-yard "profile fresh" "pref int Mode 2" "pref float selectedLevel2 5" \
    "boot \"Industrial Environment\"" "frames 2" "autopilot 36"
shot industrial-giveway "profile fresh" "pref int Mode 2" "pref float selectedLevel2 4" \
    "boot \"Industrial Environment\"" "frames 2" "autopilot 32"
