#pragma once
// The run's rule log: every verdict a checker reached during one level run, in the order they
// came, with where it happened and the measured value behind it. It lives on an object that
// survives scene loads, so the result screen can explain the run just played; the level's
// notification panel starts it afresh with each run.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "game/rules/TrafficSigns.hpp"

struct RuleVerdict {
    TrafficSigns sign = TrafficSigns::Stop;
    std::string rule;   // "Stop sign"
    std::string where;  // the sign's name in the level data
    bool followed = false;
    std::string why;  // "left the stop zone at 12 km/h; stop at 10 or below"
};

class RuleLog : public Component {
    PL_COMPONENT(RuleLog)
  public:
    // The log of the running game, made on first use.
    static RuleLog& current();
    static RuleLog* find();

    std::vector<RuleVerdict> entries;
    int followedCount = 0;
    int brokenCount = 0;
    // The log as text, for scripts and the inspector: the newest line, and every line joined by
    // " | " in the order they came.
    int count = 0;
    std::string lastLine;
    std::string allLines;

    void clear();
    void add(RuleVerdict v);
    // One line as the report and the toast print it.
    static std::string line(const RuleVerdict& v);

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
};

// Speeds as a player reads them: whole numbers plain, others with one decimal ("20.1").
std::string kmhText(float kmh);

// The single way a checker records its verdict: into the run's log under the checker's object
// name.
void recordVerdict(const Component& checker, TrafficSigns sign, bool followed,
                   const std::string& why);
