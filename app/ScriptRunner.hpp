#pragma once
// The headless script interpreter: a line-based script that boots the game, feeds it input,
// advances time and checks what the player would see. Every failed expectation is reported with
// its line number; a script error (unknown command, bad arguments) stops the script.
//
// Subsystems add their own commands with addCommand ("ad ...") and their own expectations with
// addExpectation ("expect event ..."), so the interpreter never needs to know them.
#include <functional>
#include <map>
#include <string>
#include <vector>

class GameHost;
class Runtime;

class ScriptRunner {
  public:
    using Args = std::vector<std::string>;
    // Returns false with *err set for a script error.
    using Command = std::function<bool(ScriptRunner&, const Args& args, std::string* err)>;
    // Returns the expectation's outcome; *detail says what was seen. *err for a script error.
    using Expectation =
        std::function<bool(ScriptRunner&, const Args& args, std::string* detail, std::string* err)>;

    static void addCommand(const std::string& name, Command c);
    static void addExpectation(const std::string& kind, Expectation e);

    explicit ScriptRunner(GameHost& host);

    bool loadFile(const std::string& path, std::string* err);
    void loadText(const std::string& text, const std::string& name = "script");

    // Runs the script to its end, advancing the game 1/60 s per frame. Prints every failure and a
    // closing "N passed, N failed" line; returns the process exit code (0 all passed).
    int runHeadless();

    // Stepping form for the window: executes lines until one needs frames. Returns false once the
    // script has ended; after true the caller runs one frame of the game.
    bool tick();
    int finish();  // prints the closing line, returns the exit code

    // For commands
    GameHost& host() { return host_; }
    Runtime* runtime();
    void waitFrames(int n) { waitFrames_ += n; }
    // A task that runs once per frame until it returns false (autopilot, hold).
    void runEachFrame(std::function<bool()> task) { task_ = std::move(task); }
    void pass() { ++passed_; }
    void failExpectation(const std::string& message);
    int line() const { return line_; }
    int passed() const { return passed_; }
    int failed() const { return failed_; }
    bool aborted() const { return aborted_; }

    // Field paths: "GamePlayManager.levelText.text",
    // "GamePlayManager.spawnPosBeginner[2].position". Returns false with *err when the path cannot
    // be followed. *unknownName is set when the path names a field the component does not describe:
    // a mistake in the script, not in the game.
    bool readPath(const std::string& path, std::string* value, std::string* err,
                  bool* unknownName = nullptr);

    // "set PATH VALUE": writes a plain described field (number, flag, text, enumeration by name
    // or number, x,y,z) or an object's active, size, scale, anchoredPosition or position.
    bool writePath(const std::string& path, const std::string& value, std::string* err);

    static std::vector<std::string> tokenize(const std::string& line, std::string* err);

  private:
    void execute(const Args& a);
    bool expect(const Args& a, std::string* err);
    bool builtin(const Args& a, std::string* err, bool* known);
    void scriptError(const std::string& message);

    GameHost& host_;
    std::string name_;
    std::vector<std::string> lines_;
    size_t pc_ = 0;
    int line_ = 0;
    int waitFrames_ = 0;
    std::function<bool()> task_;
    int passed_ = 0, failed_ = 0;
    bool aborted_ = false;
};
