/*
 * Keeps the verdicts together with the tallies and text derived from them. recordVerdict() builds
 * an entry from a checker's result and passes it to the log that current() finds or creates. add()
 * and clear() change the entries and everything derived from them in one go, so other code should
 * not edit entries directly.
 */
#include "game/rules/RuleLog.hpp"

#include <cmath>
#include <cstdio>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "spdlog/spdlog.h"

RuleLog* RuleLog::find() {
    return firstInstance<RuleLog>();
}

RuleLog& RuleLog::current() {
    if (RuleLog* log = find()) return *log;
    Object* o = rt().create("RuleLog");
    o->dontDestroyOnLoad = true;
    return *o->add<RuleLog>();
}

void RuleLog::awake() {
    claimFirstInstance(this);
}
void RuleLog::onDestroy() {
    releaseFirstInstance(this);
}

void RuleLog::clear() {
    entries.clear();
    followedCount = brokenCount = count = 0;
    lastLine.clear();
    allLines.clear();
}

void RuleLog::add(RuleVerdict v) {
    (v.followed ? followedCount : brokenCount) += 1;
    // The text must be made before v is moved into entries, because the move may empty its
    // strings.
    lastLine = line(v);
    spdlog::info("[rules] {}", lastLine);
    if (!allLines.empty()) allLines += " | ";
    allLines += lastLine;
    entries.push_back(std::move(v));
    count = static_cast<int>(entries.size());
}

// An empty place or reason is dropped along with its brackets or colon.
std::string RuleLog::line(const RuleVerdict& v) {
    std::string s = v.followed ? "KEPT  " : "BROKEN  ";
    s += v.rule;
    if (!v.where.empty()) s += " (" + v.where + ")";
    if (!v.why.empty()) s += ": " + v.why;
    return s;
}

void RuleLog::describe(Describe& d) {
    d.field("followedCount", followedCount);
    d.field("brokenCount", brokenCount);
    d.field("count", count);
    d.field("lastLine", lastLine);
    d.field("allLines", allLines);
    d.op("clear", [this] { clear(); });
}

std::string kmhText(float kmh) {
    // Rounding to tenths comes first, so 19.98 becomes 20.0 and prints as "20", while 20.06 prints
    // as "20.1". The 0.05 margin below absorbs float error, as tenths that are not whole lie about
    // 0.1 or more away.
    float r = std::round(kmh * 10.0f) / 10.0f;
    char buf[32];
    if (std::fabs(r - std::round(r)) < 0.05f)
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(std::lround(r)));
    else
        std::snprintf(buf, sizeof buf, "%.1f", r);
    return buf;
}

void recordVerdict(const Component& checker, TrafficSigns sign, bool followed,
                   const std::string& why) {
    RuleVerdict v;
    v.sign = sign;
    v.rule = ruleTitle(sign);
    v.where = checker.object() ? checker.object()->name : "";
    v.followed = followed;
    v.why = why;
    RuleLog::current().add(std::move(v));
}
