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
// If the disk refuses a write (full, or another program holds the lock), the value still holds
// in memory for the rest of the run, the failure is said once and the store keeps trying to get
// it to disk on later writes. status() tells the window what to show the player.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class Prefs {
  public:
    enum class Type { None, Int, Float, String };

    // How the store stands with its file, for the window to show.
    enum class Health {
        Saving,      // every value whose set returned is on disk
        Retrying,    // some values are only in memory; the store keeps trying to save them
        ReadOnly,    // the progress on disk is shown, nothing of this run will be saved
        MemoryOnly,  // the file could not be used; this run is not saved (the file is untouched)
    };
    struct Status {
        Health health = Health::Saving;
        // One line for the player, empty when nothing needs saying. It also carries what the
        // open did to the file (set aside, recovered) until the next message replaces it.
        std::string message;
    };

    // SQLite (WAL) database "prefs.sqlite" inside dir (created if missing). Only a damaged
    // database (not a database, or corrupt) is renamed aside (prefs.sqlite.damaged-<timestamp>,
    // with its -wal and -shm) and a fresh store is opened. A journal left without its database is
    // set aside with it and what it holds is recovered. A read-only folder gives a read-only
    // store; any other trouble (a full disk, a lock held elsewhere) leaves the file as it is.
    // *message (if non-null) receives the status line, and is cleared when nothing needed
    // saying. Returns nullptr only if the folder itself cannot be used (then *message says why).
    static std::unique_ptr<Prefs> openSqlite(const std::string& dir,
                                             std::string* message = nullptr);
    static std::unique_ptr<Prefs> inMemory();
    // An in-memory store standing in for one that could not be opened: its status says this run
    // is not saved, with message.
    static std::unique_ptr<Prefs> notSaved(std::string message);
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
    Status status() const { return status_; }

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
    void setStatus(Health h, std::string message) { status_ = {h, std::move(message)}; }

  private:
    void put(const std::string& key, Value v);

    Map values_;
    std::string path_;
    Status status_;
};
