/*
 * Builds and owns what a run of the game needs. Settings and device last as long as the host, the
 * preference store as long as its profile, and the runtime and services from one boot to the next.
 * The constructor settles content folder, settings and device; boot then makes a runtime that
 * borrows them, installs the services, registers the scenes and loads the first one, and frame
 * drives it. The runtime holds a bare pointer to the store, so it has to be detached or gone
 * before the store is.
 */
#include "app/GameHost.hpp"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/ModalInput.hpp"
#include "app/Services.hpp"
#include "engine/Device.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "scenes/Scenes.hpp"
#include "services/Settings.hpp"

namespace fs = std::filesystem;

// The first match wins. A given folder or the environment's is returned unchecked; the installed
// one is taken only if it holds "levels".
std::string findContentDir(const std::string& given) {
    if (!given.empty()) return given;
    if (const char* env = std::getenv("PARKLINE_CONTENT"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // A program at /opt/game/bin/parkline looks in /opt/game/share/parkline/content.
        fs::path share = exe.parent_path().parent_path() / "share" / "parkline" / "content";
        if (fs::exists(share / "levels", ec)) return share.string();
    }
#ifdef PARKLINE_CONTENT_DIR
    return PARKLINE_CONTENT_DIR;
#else
    return "content";
#endif
}

GameHost::GameHost(HostOptions opts) : opts_(std::move(opts)) {
    contentDir_ = findContentDir(opts_.contentDir);
    settings_ = std::make_unique<Settings>();
    std::string file =
        opts_.settingsFile.empty() ? Settings::defaultFilePath() : opts_.settingsFile;
    std::error_code ec;
    // A file named in the options is loaded without looking first; the default one only if it
    // exists.
    if (!opts_.settingsFile.empty() || fs::exists(file, ec)) settings_->loadFile(file);
    // Applied after the file, so a "key=value" override wins over it.
    for (auto& kv : opts_.settingOverrides) settings_->setFromArgument(kv);
    if (opts_.fakeDevice)
        fake_ = std::make_unique<FakeDevice>();
    else
        desktop_ = std::make_unique<DesktopDevice>();
    // The window opens the profile once it has a display: a game that cannot be seen writes
    // nothing.
    if (opts_.headless) openConfiguredProfile();
}

void GameHost::openConfiguredProfile() {
    if (!prefs_ && !opts_.profileDir.empty()) openProfile(opts_.profileDir);
}

GameHost::~GameHost() {
    shutdown();
    // The store is closed before its temporary folder is deleted.
    prefs_.reset();
    if (!tempProfile_.empty()) {
        std::error_code ec;
        fs::remove_all(tempProfile_, ec);
    }
}

Device* GameHost::device() {
    // The constructor fills exactly one of the two pointers.
    return fake_ ? static_cast<Device*>(fake_.get()) : desktop_.get();
}

// Always returns true: when the folder cannot be opened, a store that saves nothing takes its
// place. lastError and profileNotice tell the cases apart.
bool GameHost::openProfile(const std::string& dir) {
    // A running game lets go of the old store before it is destroyed, and gets the new one below.
    if (rt_) rt_->setPrefs(nullptr);
    prefs_.reset();
    std::string message;
    prefs_ = Prefs::openSqlite(dir, &message);
    if (!message.empty()) spdlog::warn("[prefs] {}", message);
    notice_ = message;
    if (!prefs_) {
        // The game still runs; nothing it learns this session is kept.
        error_ = message.empty() ? "the preference store could not be opened in " + dir : message;
        spdlog::error("[prefs] {}; playing without saving", error_);
        notice_ = error_ + ": progress is not saved this time";
        prefs_ = Prefs::notSaved(notice_);
    }
    profileDir_ = dir;
    if (rt_) rt_->setPrefs(prefs_.get());
    return true;
}

bool GameHost::freshProfile() {
    std::string tmpl = (fs::temp_directory_path() / "parkline-profile-XXXXXX").string();
    // mkdtemp replaces the X's in tmpl with the real name. It runs before anything is torn down,
    // so a failure leaves the current profile and game as they were.
    if (!mkdtemp(tmpl.data())) {
        error_ = "cannot create a temporary profile folder";
        return false;
    }
    if (!tempProfile_.empty()) {
        std::error_code ec;
        // Ends a running game; the caller has to boot again.
        shutdown();
        prefs_.reset();
        fs::remove_all(tempProfile_, ec);
    }
    tempProfile_ = tmpl;
    return openProfile(tmpl);
}

bool GameHost::boot(const std::string& scene) {
    shutdown();
    // A store that is already open is kept, so a restart stays on the same profile.
    if (!prefs_) openProfile(opts_.profileDir.empty() ? Settings::dataDir() : opts_.profileDir);
    RuntimeOptions ro;
    ro.headless = opts_.headless;
    ro.seed = opts_.seed;
    rt_ = std::make_unique<Runtime>(ro);
    rt_->setPrefs(prefs_.get());
    rt_->setDevice(device());
    rt_->setService<Settings>(settings_.get());
    services_ = installServices(*this, *rt_);
    std::string err;
    if (!registerAllScenes(*rt_, contentDir_, &err)) {
        error_ = err;
        spdlog::error("[content] {}", err);
        rt_.reset();
        return false;
    }
    std::string first = scene.empty() ? "Splash New" : scene;
    // A scene asked for by name must exist; only the default may fall back.
    if (!rt_->hasScene(first)) {
        if (!scene.empty()) {
            error_ = "no scene named \"" + scene + "\"";
            spdlog::error("[scene] {}", error_);
            rt_.reset();
            return false;
        }
        first = "MainMenu";  // until the splash exists
    }
    rt_->loadSceneNow(first);
    return true;
}

void GameHost::shutdown() {
    if (!rt_) return;
    // The runtime shuts down while the services still exist, then they go, then the runtime
    // itself.
    rt_->shutdown();
    services_.reset();
    rt_.reset();
}

void GameHost::frame(float realDt) {
    if (!rt_) return;
    // Services and modal keys come first, so the runtime's frame already sees what they changed.
    if (services_) tickServices(*services_, realDt);
    routeModalKeys(*rt_);
    rt_->frame(realDt);
}
