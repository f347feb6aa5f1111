#pragma once
// How the rest of the game opens the level editor: "Mode" 4 (the self-made level, no vehicle at
// start) and the editor's scene, through the loading overlay when there is one.
inline constexpr const char* kSelfCreativeScene = "SelfCreative";
inline constexpr int kSelfCreativeModeNumber = 4;

void openSelfCreative();
