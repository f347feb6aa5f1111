#pragma once
// What the game asks of the machine it runs on. The desktop implementation talks to the system;
// tests and headless runs use FakeDevice, whose answers are set by hand.
#include <string>
#include <vector>

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Device {
  public:
    virtual ~Device() = default;
    virtual Reachability reachability() = 0;
    virtual int systemMemoryMB() = 0;
    virtual int graphicsMemoryMB() = 0;
    virtual int screenWidth() = 0;
    virtual int screenHeight() = 0;
    virtual void vibrate() = 0;
    // Opens an outside address in the desktop's browser. The address is handed over as one
    // argument, never through a shell. Returns false when nothing could be started.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void quit() { quitRequested_ = true; }
    virtual void keepAwake(bool on) { keepAwake_ = on; }
    bool quitRequested() const { return quitRequested_; }
    bool keptAwake() const { return keepAwake_; }
    bool online() { return reachability() != Reachability::NotReachable; }

  protected:
    bool quitRequested_ = false;
    bool keepAwake_ = false;
};

class FakeDevice : public Device {
  public:
    Reachability reach = Reachability::ViaLocalAreaNetwork;
    int systemMB = 8192, graphicsMB = 2048, width = 1280, height = 720;
    int vibrations = 0;
    std::vector<std::string> openedUrls;
    Reachability reachability() override { return reach; }
    int systemMemoryMB() override { return systemMB; }
    int graphicsMemoryMB() override { return graphicsMB; }
    int screenWidth() override { return width; }
    int screenHeight() override { return height; }
    void vibrate() override { ++vibrations; }
    bool openUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
};

class DesktopDevice : public Device {
  public:
    // opener: the program that opens addresses ("xdg-open").
    explicit DesktopDevice(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
    Reachability reachability() override;
    int systemMemoryMB() override;
    int graphicsMemoryMB() override;
    int screenWidth() override { return width; }
    int screenHeight() override { return height; }
    void vibrate() override {}
    bool openUrl(const std::string& url) override;
    int width = 1280, height = 720;
    std::vector<std::string> openedUrls;

  private:
    std::string opener_;
};

// Starts program with the given arguments without a shell and without waiting. Returns false when
// the program could not be started.
bool spawnDetached(const std::string& program, const std::vector<std::string>& args);
