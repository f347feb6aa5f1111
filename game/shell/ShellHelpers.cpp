/*
 * Gives the menu screens shared helpers that tolerate absent objects and services. Opening a
 * setting's address goes from settingText through openAddress to the device.
 */
#include "game/shell/ShellHelpers.hpp"

#include <charconv>
#include <variant>

#include <spdlog/spdlog.h>

#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "game/results/Format.hpp"
#include "game/shell/AudioManager.hpp"
#include "services/Settings.hpp"

namespace Shell {

std::string floatText(float v) {
    // The leading :: picks the global function; without it this would call itself forever.
    return ::floatText(v);
}

void show(Object* o, bool on) {
    if (o) o->setActive(on);
}

void click() {
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
}

bool online() {
    return rt().device().online();
}

// Loaded settings answer first, and their result is returned without trying the default. A default
// that isn't text ends in the warning and an empty string.
std::string settingText(const std::string& key) {
    if (auto* s = rt().service<Settings>()) return s->getString(key);
    if (const Settings::Value* v = Settings::defaultValue(key))
        if (auto* str = std::get_if<std::string>(v)) return *str;
    spdlog::warn("[shell] no setting \"{}\"", key);
    return {};
}

bool openAddress(const std::string& url, const char* what) {
    if (url.empty()) {
        spdlog::warn("[shell] no address set for {}", what);
        return false;
    }
    return rt().device().openUrl(url);
}

bool openSettingAddress(const std::string& key) {
    return openAddress(settingText(key), key.c_str());
}

}  // namespace Shell
