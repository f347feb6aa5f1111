/*
 * Turns script words into calls on a simulated ad network and checks which analytics events were
 * recorded. runAdCommand looks up the simulator for the named network afresh on each call and
 * validates the words a setting needs before changing it, while checkEventExpectation queries the
 * current hub's recording. Both report failure by filling error and returning false.
 */
#include "game/ads/AdScriptCommands.hpp"

#include "engine/Runtime.hpp"
#include "game/ads/GoogleAdMobController.hpp"
#include "game/ads/MaxMediationController.hpp"
#include "game/analytics/AnalyticsHub.hpp"
#include "services/AdNetworkSimulator.hpp"

namespace {

// The simulator the game is using: the app's, else the live controller's own.
AdNetworkSimulator* simulatorFor(const std::string& network) {
    // Network names match exactly. The result is null when neither a service nor a live controller
    // supplies the network, which runAdCommand turns into an error.
    Runtime* r = Runtime::current();
    if (network == "A") {
        if (r)
            if (auto* s = r->service<AdNetworkASimulator>()) return s;
        return GoogleAdMobController::Instance ? &GoogleAdMobController::Instance->simulator()
                                               : nullptr;
    }
    if (network == "B") {
        if (r)
            if (auto* s = r->service<AdNetworkBSimulator>()) return s;
        return MaxMediationController::Instance ? &MaxMediationController::Instance->simulator()
                                                : nullptr;
    }
    return nullptr;
}

}  // namespace

bool runAdCommand(const std::vector<std::string>& args, std::string& error) {
    // The comma operator stores the message and then yields false, so a rejected command sets
    // error and returns in one statement.
    if (args.size() < 2)
        return error = "usage: ad A|B fill|finish|close|fail|foreground|background|...", false;
    AdNetworkSimulator* sim = simulatorFor(args[0]);
    if (!sim) return error = "no ad network \"" + args[0] + "\" in the running game", false;
    const std::string& what = args[1];
    if (what == "fill") {
        if (args.size() != 4) return error = "usage: ad A|B fill FORMAT on|off", false;
        auto format = adFormatFromName(args[2]);
        if (!format) return error = "unknown ad format \"" + args[2] + "\"", false;
        if (args[3] != "on" && args[3] != "off") return error = "expected on or off", false;
        sim->setFill(*format, args[3] == "on");
        return true;
    }
    if (what == "finish" || what == "close" || what == "fail") {
        // Only three words get this far, so the last branch is "fail". A false result becomes the
        // command's own result, with the reason filled in below.
        bool done = what == "finish"  ? sim->finish()
                    : what == "close" ? sim->close()
                                      : sim->failShow();
        if (!done) error = "network " + args[0] + " has no full-screen ad showing";
        return done;
    }
    // Test knobs for a misbehaving network: reward and paid notices sent twice for one ad, or
    // no paid notices at all.
    if (what == "duplicate-rewards" || what == "paid-notices") {
        if (args.size() != 3 || (args[2] != "on" && args[2] != "off"))
            return error = "usage: ad A|B " + what + " on|off", false;
        if (what == "duplicate-rewards")
            sim->setDuplicateRewardNotices(args[2] == "on");
        else
            sim->setPaidNotices(args[2] == "on");
        return true;
    }
    if (what == "foreground" || what == "background") {
        sim->setAppState(what == "foreground");
        return true;
    }
    return error = "unknown ad command \"" + what + "\"", false;
}

bool checkEventExpectation(const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 3 || (args[0] != "event" && args[0] != "no-event"))
        return error = "usage: expect event|no-event SERVICE NAME", false;
    auto service = analyticsServiceFromName(args[1]);
    if (!service) return error = "unknown analytics service \"" + args[1] + "\"", false;
    AnalyticsHub* hub = AnalyticsHub::current();
    // A missing hub counts as nothing received: "event" then fails and "no-event" passes.
    bool got = hub && hub->recording().received(*service, args[2]);
    bool want = args[0] == "event";
    // The message says what actually happened: a wanted event that is absent gives "did not
    // receive", an unwanted one that arrived gives "received".
    if (got != want)
        error = args[1] + (want ? " did not receive " : " received ") + "\"" + args[2] + "\"";
    return got == want;
}
