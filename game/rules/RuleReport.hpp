#pragma once
// The result screen's account of the run's traffic rules: every verdict of the rule log, broken
// rules first and otherwise in the order they came, in a list of rows that scrolls.
#include <vector>

#include "engine/Component.hpp"
#include "game/rules/RuleLog.hpp"

class Object;
class Scrollbar;

class RuleReport : public Component {
    PL_COMPONENT(RuleReport)
  public:
    Object* title = nullptr;
    std::vector<Object*> rows;  // row objects with a Text, top to bottom
    Scrollbar* scrollbar = nullptr;
    int first = 0;  // index of the verdict in the top row
    int total = 0;

    // Broken first, otherwise as they came.
    static std::vector<RuleVerdict> ordered(const std::vector<RuleVerdict>& log);

    void start() override;
    void describe(Describe& d) override;
    void scrollUp();
    void scrollDown();
    void scrollTo(int index);

  private:
    void refresh();
    std::vector<RuleVerdict> lines_;
};
