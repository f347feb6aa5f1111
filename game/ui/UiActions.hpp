#pragma once
// A list of actions an interface object fires: bound operations as a layout writes them
// ("MainMenu.OnShop", "GamePlayManager.SelectLevel 3") and plain calls from code.
#include <functional>
#include <string>
#include <vector>

struct UiActions {
    std::vector<std::string> boundOps;
    std::vector<std::function<void()>> calls;

    void bind(const std::string& op) { boundOps.push_back(op); }
    void add(std::function<void()> f) { calls.push_back(std::move(f)); }
    // Runs every action; an operation whose component is gone is skipped with a log line.
    void run(const char* who) const;
};
