#pragma once
// Small pieces every menu screen needs: the coin label text, null-safe show and hide, the button
// click, the device's reachability and opening the outside addresses kept in the settings.
#include <string>

class Object;

namespace Shell {

// A float as the balance labels show it: the shortest text that reads back as the same value
// ("1500", "12.5").
std::string floatText(float v);

// Shows or hides an object that the layout may have left unset.
void show(Object* o, bool on);

// The button click of every screen (silent while "sound" is off).
void click();

// Whether the device reports any internet reachability.
bool online();

// A text setting (outside addresses, the package identifier): the loaded settings when the app
// provided them, otherwise the built-in default.
std::string settingText(const std::string& key);

// Opens an outside address through the device. Empty addresses are refused with a log line.
bool openAddress(const std::string& url, const char* what);

// Opens the address kept in a setting.
bool openSettingAddress(const std::string& key);

}  // namespace Shell
