#pragma once
// The headless script's ad and analytics commands, for the script interpreter to hook up:
//   ad A|B fill FORMAT on|off      ad A|B finish|close|fail      ad A|B foreground|background
//   ad A|B duplicate-rewards on|off (every reward and paid notice comes twice)
//   ad A|B paid-notices on|off      (off: a finished ad sends no paid or revenue notice)
//   expect event|no-event game-analytics|app-analytics|event-reporting|attribution NAME
// `args` are the words after the command name. Each returns false with the reason in `error`.
#include <string>
#include <vector>

bool runAdCommand(const std::vector<std::string>& args, std::string& error);
bool checkEventExpectation(const std::vector<std::string>& args, std::string& error);
