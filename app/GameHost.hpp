#pragma once
// Boots the game: a runtime with the player's preference store, the device, the settings, the
// outside services and every scene, and runs it frame by frame. The window and the headless
// runner both drive the game through this one class.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Runtime;
class Prefs;
class Device;
class FakeDevice;
class Settings;
struct ServiceBundle;

struct HostOptions {
    std::string profileDir;    // empty: the player's data folder
    std::string contentDir;    // empty: found next to the program or in the source tree
    std::string settingsFile;  // empty: $XDG_CONFIG_HOME/parkline/settings.json
    std::vector<std::string> settingOverrides;  // "key=value"
    bool headless = true;
    bool fakeDevice = true;  // headless runs answer device questions from FakeDevice
    uint32_t seed = 12345;
};

class GameHost {
  public:
    explicit GameHost(HostOptions opts);
    ~GameHost();

    // Opens the --profile folder given in the options, if any and if none is open yet.
    void openConfiguredProfile();
    // Opens the preference store of a profile folder (closing the previous one).
    bool openProfile(const std::string& dir);
    // A new empty profile in a temporary folder, removed when the host goes.
    bool freshProfile();
    // (Re)starts the game on the current profile at scene (default "Splash New").
    bool boot(const std::string& scene = "");
    void shutdown();
    void frame(float realDt);

    Runtime* runtime() { return rt_.get(); }
    Prefs* prefs() { return prefs_.get(); }
    FakeDevice* fakeDevice() { return fake_.get(); }
    Device* device();
    Settings& settings() { return *settings_; }
    ServiceBundle* services() { return services_.get(); }
    const HostOptions& options() const { return opts_; }
    const std::string& contentDir() const { return contentDir_; }
    const std::string& profileDir() const { return profileDir_; }
    const std::string& lastError() const { return error_; }
    // What the preference store said when the profile was opened (empty: nothing to say).
    const std::string& profileNotice() const { return notice_; }

  private:
    HostOptions opts_;
    std::string contentDir_, profileDir_, tempProfile_, error_, notice_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<FakeDevice> fake_;
    std::unique_ptr<Device> desktop_;
    std::shared_ptr<ServiceBundle> services_;  // shared: its type is private to Services.cpp
    std::unique_ptr<Runtime> rt_;
};

// The content folder for a run: the given one, $PARKLINE_CONTENT, the installed share folder next
// to the program, or the source tree's content/.
std::string findContentDir(const std::string& given);
