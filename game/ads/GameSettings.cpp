/*
 * Looks up the settings and the data folder among the current runtime's services, falling back to
 * defaults when nothing usable is published.
 */
#include "game/ads/GameSettings.hpp"

#include "engine/Runtime.hpp"
#include "services/Settings.hpp"

const Settings& gameSettings() {
    if (Runtime* r = Runtime::current())
        if (Settings* s = r->service<Settings>()) return *s;
    static const Settings builtIn;
    return builtIn;
}

std::string gameDataFolder() {
    if (Runtime* r = Runtime::current())
        if (DataFolder* f = r->service<DataFolder>(); f && !f->path.empty()) return f->path;
    return Settings::dataDir();
}
