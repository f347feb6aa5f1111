// The script commands of the outside services: `ad ...` drives the ad-network simulators,
// `ads ...` their shared pace, `expect event|no-event SERVICE NAME` reads what an analytics
// service received and `expect ads ...` how the full-screen ads came.
#include "app/ScriptServiceCommands.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "app/ScriptRunner.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/AdScriptCommands.hpp"
#include "game/ads/RemoteValues.hpp"
#include "services/AdNetworkSimulator.hpp"

namespace {

// Formats that come up without the player choosing them. adsStat skips the rest, so a rewarded ad
// neither raises a count nor ends a gap between two others.
bool unrequested(const AdPacing::Shown& s) {
    return s.format == AdFormat::Interstitial || s.format == AdFormat::AppOpen;
}

// The figures `expect ads STAT OP N` compares, over the full-screen ads the player did not ask
// for (interstitials and app-open ads).
bool adsStat(const AdPacing& p, const std::string& stat, double& out) {
    const auto& cfg = p.config();
    double count = 0, moving = 0, pressed = 0;
    // Infinity stands for no gap yet, and last = -1 for no earlier ad. Ads at 10, 50 and 75 s give
    // gaps of 40 and 25, so the result is 25. With fewer than two ads it stays infinite, which
    // makes "shortest-gap >= 30" hold and "<= 30" fail.
    double gap = std::numeric_limits<double>::infinity(), last = -1;
    for (const AdPacing::Shown& s : p.shown()) {
        if (!unrequested(s)) continue;
        ++count;
        // Both limits are strict: a car at exactly movingKmh is not counted as moving, and a press
        // exactly clickQuietSeconds ago is not counted as recent.
        if (s.carKmh > cfg.movingKmh) ++moving;
        if (s.sincePress < cfg.clickQuietSeconds) ++pressed;
        if (last >= 0) gap = std::min(gap, s.at - last);
        last = s.at;
    }
    // held-back is read from the pacing's own tally, the others from the loop above. An unknown
    // name returns false and leaves out untouched, which the caller turns into a usage error.
    if (stat == "interstitials")
        out = count;
    else if (stat == "while-moving")
        out = moving;
    else if (stat == "after-press")
        out = pressed;
    else if (stat == "shortest-gap")
        out = gap;
    else if (stat == "held-back")
        out = p.refused();
    else
        return false;
    return true;
}

}  // namespace

// The handlers capture nothing and look up the runtime and its services on each call, so they can
// be registered before a game boots.
void registerServiceScriptCommands() {
    ScriptRunner::addCommand(
        "ad", [](ScriptRunner& r, const ScriptRunner::Args& a, std::string* err) {
            // The comma expression sets the message and yields false, which is how a command
            // reports a script error.
            if (!r.runtime()) return (*err = "\"ad\" needs a running game: boot first", false);
            std::vector<std::string> rest(a.begin() + 1, a.end());
            return runAdCommand(rest, *err);
        });
    // ads mode full|light|off · ads dismiss (the full-screen ad up now, if any, runs to its end)
    // · ads report (every full-screen ad so far, one line each)
    ScriptRunner::addCommand("ads", [](ScriptRunner& r, const ScriptRunner::Args& a,
                                       std::string* err) {
        AdPacing* p = r.runtime() ? r.runtime()->service<AdPacing>() : nullptr;
        if (!p) return (*err = "\"ads\" needs a running game: boot first", false);
        if (a.size() == 3 && a[1] == "mode") {
            auto m = adsModeFromName(a[2]);
            if (!m) return (*err = "usage: ads mode full|light|off", false);
            p->setMode(*m);
            return true;
        }
        // Succeeds with nothing on screen too, so a script need not check first. The casts give
        // both simulators the one base type the list needs; a null service stays null and is
        // skipped.
        if (a.size() == 2 && a[1] == "dismiss") {
            for (AdNetworkSimulator* s :
                 {static_cast<AdNetworkSimulator*>(r.runtime()->service<AdNetworkASimulator>()),
                  static_cast<AdNetworkSimulator*>(r.runtime()->service<AdNetworkBSimulator>())})
                if (s && s->showing()) s->finish();
            return true;
        }
        if (a.size() == 2 && a[1] == "report") {
            // The time since a press is capped at 1e6 s in the printout, so a huge or infinite
            // value still prints as a plain number.
            for (const AdPacing::Shown& s : p->shown())
                std::printf("ad %c %s at %.2f s, car %.1f km/h, %.2f s after a press\n", s.network,
                            adFormatName(s.format), s.at, s.carKmh, std::min(s.sincePress, 1e6));
            return true;
        }
        return (*err = "usage: ads mode full|light|off | ads dismiss | ads report", false);
    });
    // placements clear (forget the ad moments asked for so far) · placements report (list them)
    ScriptRunner::addCommand(
        "placements", [](ScriptRunner& r, const ScriptRunner::Args& a, std::string* err) {
            RemoteValues* rv = r.runtime() ? RemoteValues::Instance : nullptr;
            if (!rv) return (*err = "\"placements\" needs a running game: boot first", false);
            if (a.size() == 2 && a[1] == "clear") {
                rv->placementCalls.clear();
                return true;
            }
            if (a.size() == 2 && a[1] == "report") {
                for (const std::string& n : rv->placementCalls)
                    std::printf("placement %s\n", n.c_str());
                return true;
            }
            return (*err = "usage: placements clear | placements report", false);
        });
    // expect placement|no-placement NAME: whether a screen asked for that ad moment since the
    // last `placements clear`.
    auto placements = [](ScriptRunner& r, const ScriptRunner::Args& a, std::string* detail,
                         std::string* err) {
        RemoteValues* rv = r.runtime() ? RemoteValues::Instance : nullptr;
        if (!rv) return (*err = "expect placement needs a running game", false);
        if (a.size() != 3) return (*err = "usage: expect placement|no-placement NAME", false);
        const auto& calls = rv->placementCalls;
        const bool seen = std::find(calls.begin(), calls.end(), a[2]) != calls.end();
        *detail = seen ? a[2] + " was asked for" : a[2] + " was not asked for";
        // One handler serves both kinds: a[1] holds the kind as written in the script and turns
        // the result round for no-placement.
        return a[1] == "placement" ? seen : !seen;
    };
    ScriptRunner::addExpectation("placement", placements);
    ScriptRunner::addExpectation("no-placement", placements);
    auto events = [](ScriptRunner& r, const ScriptRunner::Args& a, std::string* detail,
                     std::string* err) {
        if (!r.runtime()) return (*err = "expect event needs a running game", false);
        // Just "expect" is dropped, so the kind stays first in rest and checkEventExpectation can
        // tell event from no-event.
        std::vector<std::string> rest(a.begin() + 1, a.end());
        std::string why;
        // The start of why tells the two outcomes apart: a text beginning with "usage" or
        // "unknown" becomes a script error, another one a failed check. Rewording those messages
        // changes how scripts end.
        bool ok = checkEventExpectation(rest, why);
        // A malformed expectation is a script error; a false one is a failure.
        if (!ok && (why.rfind("usage", 0) == 0 || why.rfind("unknown", 0) == 0)) *err = why;
        *detail = why;
        return ok;
    };
    ScriptRunner::addExpectation("event", events);
    ScriptRunner::addExpectation("no-event", events);
    // expect ads interstitials|while-moving|after-press|shortest-gap|held-back =|>=|<= N
    // expect ads showing none|interstitial|rewarded|appopen
    ScriptRunner::addExpectation("ads", [](ScriptRunner& r, const ScriptRunner::Args& a,
                                           std::string* detail, std::string* err) {
        Runtime* rt = r.runtime();
        AdPacing* p = rt ? rt->service<AdPacing>() : nullptr;
        if (!p) return (*err = "expect ads needs a running game", false);
        if (a.size() == 4 && a[2] == "showing") {
            // Network A is asked first and B only when A shows nothing. A format name that does
            // not exist is simply unequal, so it fails the expectation rather than stopping the
            // script.
            std::string now = "none";
            if (auto* s = rt->service<AdNetworkASimulator>(); s && s->showing())
                now = adFormatName(s->showing()->format);
            else if (auto* b = rt->service<AdNetworkBSimulator>(); b && b->showing())
                now = adFormatName(b->showing()->format);
            *detail = "showing " + now;
            return now == a[3];
        }
        double value = 0;
        char* end = nullptr;
        // a[4] exists only with five words; otherwise strtod is not run and end stays null. After
        // the call end must sit on the closing zero, so "3s" is refused.
        double want = a.size() == 5 ? std::strtod(a[4].c_str(), &end) : 0;
        if (a.size() != 5 || !adsStat(*p, a[2], value) || !end || *end ||
            (a[3] != "=" && a[3] != ">=" && a[3] != "<="))
            return (*err =
                        "usage: expect ads interstitials|while-moving|after-press|shortest-gap|"
                        "held-back =|>=|<= N, or expect ads showing FORMAT|none",
                    false);
        // Counts are whole numbers and compare exactly with =, while shortest-gap comes from
        // subtracting times, where >= or <= is the steadier choice.
        bool ok = a[3] == "=" ? value == want : a[3] == ">=" ? value >= want : value <= want;
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s is %g", a[2].c_str(), value);
        *detail = buf;
        return ok;
    });
}
