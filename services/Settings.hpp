#pragma once
// The game's settings: outside addresses, the remote configuration address, ad-simulator
// behaviour, device thresholds. Three layers, each overriding the one before: the built-in
// table (Settings.cpp, one line per key), settings.json, and `--set key=value` overrides.
//
// Every key has a type fixed by its default (bool, number or string). A value of the wrong type
// in the file or on the command line is logged with the file and the key and ignored, so that
// key keeps its default and nothing else is lost.
#include <map>
#include <string>
#include <variant>
#include <vector>

class Settings {
  public:
    using Value = std::variant<bool, double, std::string>;

    // Built-in defaults only.
    Settings();

    // Reads a settings file on top of the defaults. A missing file is not an error (returns
    // true); a file that cannot be read or parsed is logged and changes nothing (returns false).
    // Nested objects are flattened with dots: {"adSimA": {"latencySeconds": 1}} sets
    // "adSimA.latencySeconds".
    bool loadFile(const std::string& path);

    // Same as loadFile, from text; `origin` names the source in log lines.
    bool loadText(const std::string& text, const std::string& origin);

    // A command-line override, the text parsed by the key's type ("true"/"false"/"1"/"0"/"on"/
    // "off" for switches). Unknown keys and unparsable values are logged and rejected.
    bool set(const std::string& key, const std::string& value);

    // Parses "key=value" as given to --set.
    bool setFromArgument(const std::string& keyEqualsValue);

    // Typed reads. A read of an unknown key, or of a key of another type, logs once and yields
    // that type's empty value (false, 0, "").
    std::string getString(const std::string& key) const;
    double getNumber(const std::string& key) const;
    int getInt(const std::string& key) const;
    bool getBool(const std::string& key) const;

    bool has(const std::string& key) const;
    // The built-in value of a key, or nullptr if the key is unknown.
    static const Value* defaultValue(const std::string& key);
    // All keys, in the order of the built-in table.
    static std::vector<std::string> keys();

    // Where settings.json lives: $XDG_CONFIG_HOME/parkline, else ~/.config/parkline.
    static std::string configDir();
    static std::string defaultFilePath();
    // The player's data folder: $XDG_DATA_HOME/parkline, else ~/.local/share/parkline.
    static std::string dataDir();

    // The five ad formats the simulators and the ad settings know, in settings spelling.
    static const std::vector<std::string>& adFormats();

  private:
    bool assign(const std::string& key, const Value& value, const std::string& origin);

    std::map<std::string, Value> values_;
};
