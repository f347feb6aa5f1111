#pragma once
// The preference store: typed int, float and string values by case-sensitive key. Everything the
// game remembers across restarts lives here, and the scenes hand the chosen mode, level and
// vehicle to each other through it.
//
// Rules the game relies on:
// - a key holds one value of one type; a write replaces both the value and the type;
// - a read of an absent key, or of a key stored with another type, gives the read's default
//   (0, 0.0f, "" unless the caller passes another) and never converts: a float 1.0 under "Mode"
//   reads as int 0;
// - reads come from memory; every write goes straight to disk in its own transaction, so a value
//   whose set has returned survives the game being killed;
// - keys are never deleted.
// If the disk refuses a write, the value still holds in memory for the rest of the run, the
// failure is logged and the store keeps trying to get it to disk on later writes.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class Prefs {
  public:
    enum class Type { None, Int, Float, String };

    // SQLite (WAL) database "prefs.sqlite" inside dir (created if missing). A damaged or
    // unreadable database is renamed aside (prefs.sqlite.damaged-<timestamp>, with its -wal and
    // -shm) and a fresh store is opened; *message (if non-null) receives a clear line naming the
    // file set aside, and is cleared when nothing needed saying. Returns nullptr only if even a
    // fresh store cannot be created (then *message says why).
    static std::unique_ptr<Prefs> openSqlite(const std::string& dir,
                                             std::string* message = nullptr);
    static std::unique_ptr<Prefs> inMemory();
    virtual ~Prefs();

    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.0f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    Type typeOf(const std::string& key) const;
    std::vector<std::string> keys() const;  // sorted, for the inspector and dumps
    std::string path() const;               // database file, empty for in-memory

  protected:
    struct Value {
        Type type = Type::None;
        int32_t i = 0;
        float f = 0.0f;
        std::string s;
    };
    using Map = std::unordered_map<std::string, Value>;

    Prefs() = default;

    // Called after the in-memory value has changed. A backend that cannot store it keeps the
    // game running; the in-memory value stays authoritative.
    virtual void persist(const std::string& key, const Value& value);

    const Map& values() const { return values_; }
    Map& mutableValues() { return values_; }
    void setPath(std::string p) { path_ = std::move(p); }

  private:
    void put(const std::string& key, Value v);

    Map values_;
    std::string path_;
};
