// The script commands of the outside services: `ad ...` drives the ad-network simulators,
// `expect event|no-event SERVICE NAME` reads what an analytics service received.
#include "app/ScriptServiceCommands.hpp"

#include "app/ScriptRunner.hpp"
#include "game/ads/AdScriptCommands.hpp"

void registerServiceScriptCommands() {
    ScriptRunner::addCommand("ad", [](ScriptRunner& r, const ScriptRunner::Args& a, std::string* err) {
        if (!r.runtime()) return (*err = "\"ad\" needs a running game: boot first", false);
        std::vector<std::string> rest(a.begin() + 1, a.end());
        return runAdCommand(rest, *err);
    });
    auto events = [](ScriptRunner& r, const ScriptRunner::Args& a, std::string* detail, std::string* err) {
        if (!r.runtime()) return (*err = "expect event needs a running game", false);
        std::vector<std::string> rest(a.begin() + 1, a.end());
        std::string why;
        bool ok = checkEventExpectation(rest, why);
        // A malformed expectation is a script error; a false one is a failure.
        if (!ok && (why.rfind("usage", 0) == 0 || why.rfind("unknown", 0) == 0)) *err = why;
        *detail = why;
        return ok;
    };
    ScriptRunner::addExpectation("event", events);
    ScriptRunner::addExpectation("no-event", events);
}
