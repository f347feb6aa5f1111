#pragma once
// Pieces the menu scenes and the level scenes share: the scene-change overlay, the sound
// player, the settings dialog and small panel builders.
#include <string>
#include <vector>

#include "engine/Math.hpp"

class Runtime;
class Object;
class Button;
class Text;
class AudioManager;
class LoadingPanel;
class SettingPanelManager;
class DailyRewardClaim;

// The overlay LoadingPanel shows while a scene change waits, on its own canvas above the rest.
LoadingPanel* buildLoadingOverlay(Runtime& rt);
// The sound player with its click and a looping music source (music empty: none). The result
// scene passes resultJingles for its win and lose clips.
AudioManager* buildAudioManager(Runtime& rt, const std::string& musicClip,
                                bool resultJingles = false);
// The menus' settings dialog: scheme previews, music and side toggles, Save and Cancel.
SettingPanelManager* buildSettingsDialog(Runtime& rt, Object* canvas);

// The daily-reward dialog of the menu and the garage: one cell per prize day with its marker, the
// claim and doubled-claim buttons, the timer, the close button and the coin-reward panel.
struct DailyRewardParts {
    Object* panel = nullptr;
    Object* days = nullptr;        // the page of day cells
    Object* secondPage = nullptr;  // only with secondPage set
    DailyRewardClaim* claim = nullptr;
    Button* close = nullptr;
};
struct DailyRewardDef {
    std::string name = "dailyReward";
    std::string closeOp;      // bound operation of the close button; empty: it hides the panel
    bool secondPage = false;  // the menu's collect page
};
DailyRewardParts buildDailyRewardPanel(Runtime& rt, Object* canvas, const std::vector<int>& prizes,
                                       const DailyRewardDef& def);

// A centred dialog panel with a title, hidden unless active. A modal panel dims and holds off
// everything below it on its canvas and lower ones while it is shown.
Object* shellPanel(Runtime& rt, const std::string& name, Object* parent, const std::string& title,
                   Vec2 size, bool active = false, bool modal = true);
// Makes blocker (a full-screen picture made just before panel, so it draws below it) show and
// hide with panel.
void shellLinkBlocker(Object* blocker, Object* panel);
// The coin balance at the top right of a menu: its label, named after the field it fills.
Text* shellCoinBar(Runtime& rt, Object* canvas, const std::string& labelName, float top);
// The coin picture that stands beside every coin amount, centred at pos of its parent.
Object* shellCoinIcon(Runtime& rt, Object* parent, Vec2 pos, float size = 28);
// Names the icon b shows beside its label; returns b, so a layout names it where it makes b.
Button* withIcon(Button* b, const std::string& icon);
// A button laid out at a position of its parent (centre anchor).
Button* shellButton(Runtime& rt, const std::string& name, Object* parent, const std::string& label,
                    const std::string& op, Vec2 pos, Vec2 size = {220, 60},
                    Color color = {0.95f, 0.75f, 0.1f, 1});
