#include "engine/Prefs.hpp"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// The store itself: an in-memory map. The in-memory backend is this class as it stands.

Prefs::~Prefs() = default;

std::unique_ptr<Prefs> Prefs::inMemory() {
    return std::unique_ptr<Prefs>(new Prefs());
}

int Prefs::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == Type::Int ? it->second.i : def;
}

float Prefs::getFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == Type::Float ? it->second.f : def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == Type::String ? it->second.s : def;
}

void Prefs::setInt(const std::string& key, int value) {
    Value v;
    v.type = Type::Int;
    v.i = value;
    put(key, std::move(v));
}

void Prefs::setFloat(const std::string& key, float value) {
    Value v;
    v.type = Type::Float;
    v.f = value;
    put(key, std::move(v));
}

void Prefs::setString(const std::string& key, const std::string& value) {
    Value v;
    v.type = Type::String;
    v.s = value;
    put(key, std::move(v));
}

bool Prefs::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

Prefs::Type Prefs::typeOf(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? Type::None : it->second.type;
}

std::vector<std::string> Prefs::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back(k);
    std::sort(out.begin(), out.end());
    return out;
}

std::string Prefs::path() const {
    return path_;
}

void Prefs::persist(const std::string&, const Value&) {}

void Prefs::put(const std::string& key, Value v) {
    auto [it, inserted] = values_.try_emplace(key);
    Value& cur = it->second;
    if (!inserted && cur.type == v.type) {
        // Controllers often write back what they just read; that costs nothing on disk.
        bool same = (v.type == Type::Int && cur.i == v.i) ||
                    (v.type == Type::Float &&
                     std::bit_cast<uint32_t>(cur.f) == std::bit_cast<uint32_t>(v.f)) ||
                    (v.type == Type::String && cur.s == v.s);
        if (same) return;
    }
    cur = std::move(v);
    persist(it->first, cur);
}

// ---------------------------------------------------------------------------------------------
// The SQLite backend.
//
// One table, one row per key: (key TEXT, type INTEGER, value). The type codes below are the file
// format and never change meaning. Floats are kept as the integer of their 32 bits, so that every
// float comes back exactly as it was written (NaN included, which SQLite would store as NULL).

namespace {

constexpr const char* kFileName = "prefs.sqlite";
constexpr int kDiskInt = 1;
constexpr int kDiskFloat = 2;
constexpr int kDiskString = 3;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

struct DbError {
    int code = SQLITE_OK;
    std::string what;
};

// Runs a statement to the end; *first receives the first column of the first row, if any.
int runStatement(sqlite3* db, const char* sql, std::string* first = nullptr) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool gotFirst = false;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (first && !gotFirst) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            *first = t ? reinterpret_cast<const char*>(t) : "";
            gotFirst = true;
        }
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string errorText(sqlite3* db, int rc) {
    std::string what = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (what.empty() || what == "not an error") what = sqlite3_errstr(rc);
    return what;
}

bool isBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool exists(const std::string& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves the database and its companions out of the way, keeping them for a look later:
// prefs.sqlite.damaged-<stamp> with -wal and -shm after it, so the set-aside copy opens with its
// journal. Returns the new name of the main file, or empty with *why on failure.
std::string setAside(const std::string& file, std::string* why) {
    std::string base = file + ".damaged-" + timestamp();
    std::string aside = base;
    for (int n = 2; exists(aside) || exists(aside + "-wal"); ++n)
        aside = base + "-" + std::to_string(n);
    std::error_code ec;
    if (exists(file)) {
        fs::rename(file, aside, ec);
        if (ec) {
            *why = "could not rename " + file + ": " + ec.message();
            return {};
        }
    }
    for (const char* companion : {"-wal", "-shm"}) {
        std::string from = file + companion;
        if (!exists(from)) continue;
        fs::rename(from, aside + companion, ec);
        if (ec) {
            // Left in place, an old journal would be replayed into the fresh store.
            *why = "could not move " + from + " out of the way: " + ec.message();
            return {};
        }
    }
    return aside;
}

}  // namespace

class SqlitePrefs final : public Prefs {
  public:
    static std::unique_ptr<Prefs> open(const std::string& dir, std::string* message);
    ~SqlitePrefs() override;

  protected:
    void persist(const std::string& key, const Value& value) override;

  private:
    SqlitePrefs() = default;

    // Opens and checks the database at file, loading its rows into *rows.
    static sqlite3* openDatabase(const std::string& file, Map* rows, DbError* err);
    // openDatabase, and if the file is damaged or unreadable, sets it aside and starts afresh.
    static sqlite3* openOrRecover(const std::string& file, Map* rows, std::string* note,
                                  std::string* failure);
    static bool loadRows(sqlite3* db, Map* rows, const std::string& file);

    bool attach(sqlite3* db);
    void closeDb();
    bool hasMoved();
    bool reconnect();
    int writeOne(const std::string& key, const Value& v);
    void flushPending();
    void failed(const std::string& key, const std::string& why);
    void succeeded();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::set<std::string> pending_;  // keys whose newest value has not reached the disk yet
    bool failing_ = false;
};

sqlite3* SqlitePrefs::openDatabase(const std::string& file, Map* rows, DbError* err) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](int code) -> sqlite3* {
        err->code = db ? sqlite3_extended_errcode(db) : code;
        if (err->code == SQLITE_OK) err->code = code;
        err->what = errorText(db, code);
        sqlite3_close(db);
        return nullptr;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    // Until the file has passed the checks, closing must not checkpoint or delete its journal:
    // a store we set aside keeps every byte it had.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A second copy of the game may hold the lock for a moment; wait rather than call it damage.
    sqlite3_busy_timeout(db, 2000);

    // WAL with synchronous=NORMAL: a commit is in the operating system's hands (the -wal file)
    // before sqlite3_step returns, so killing the game cannot lose it; only a power cut or a
    // kernel crash can take back the last commits. Full sync on every write would cost
    // milliseconds for protection the game does not need.
    std::string mode;
    if ((rc = runStatement(db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc);
    if (mode != "wal")
        spdlog::warn("[prefs] {} runs in journal mode '{}' instead of WAL", file, mode);
    if ((rc = runStatement(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);

    std::string check;
    if ((rc = runStatement(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") {
        err->code = SQLITE_CORRUPT;
        err->what = "integrity check failed: " + check;
        sqlite3_close(db);
        return nullptr;
    }
    if ((rc = runStatement(db, kCreateTable)) != SQLITE_OK) return fail(rc);
    if (!loadRows(db, rows, file)) return fail(sqlite3_errcode(db));
    // A healthy store folds its journal back in when the game closes.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return db;
}

bool SqlitePrefs::loadRows(sqlite3* db, Map* rows, const std::string& file) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK)
        return false;
    int rc;
    int skipped = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        int type = sqlite3_column_int(st, 1);
        int vt = sqlite3_column_type(st, 2);
        Value v;
        if (type == kDiskInt && vt == SQLITE_INTEGER) {
            int64_t n = sqlite3_column_int64(st, 2);
            if (n >= INT32_MIN && n <= INT32_MAX) {
                v.type = Type::Int;
                v.i = static_cast<int32_t>(n);
            }
        } else if (type == kDiskFloat && vt == SQLITE_INTEGER) {
            int64_t n = sqlite3_column_int64(st, 2);
            if (n >= 0 && n <= UINT32_MAX) {
                v.type = Type::Float;
                v.f = std::bit_cast<float>(static_cast<uint32_t>(n));
            }
        } else if (type == kDiskString && vt == SQLITE_TEXT) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            v.type = Type::String;
            v.s.assign(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, 2)));
        }
        if (v.type == Type::None) {
            // Left on disk untouched; the next write of this key replaces it.
            ++skipped;
            spdlog::warn("[prefs] {}: key \"{}\" holds a value of unknown form, read as absent",
                         file, key);
            continue;
        }
        (*rows)[std::move(key)] = std::move(v);
    }
    sqlite3_finalize(st);
    if (skipped) spdlog::warn("[prefs] {}: {} unreadable value(s) skipped", file, skipped);
    return rc == SQLITE_DONE;
}

sqlite3* SqlitePrefs::openOrRecover(const std::string& file, Map* rows, std::string* note,
                                    std::string* failure) {
    bool existed = exists(file) || exists(file + "-wal");
    DbError err;
    if (sqlite3* db = openDatabase(file, rows, &err)) return db;
    rows->clear();
    if (!existed) {
        *failure = "Cannot create the preference store " + file + ": " + err.what;
        return nullptr;
    }
    if (isBusy(err.code)) {
        // Setting aside a store another running copy of the game is using would split the
        // player's state in two; leave it alone.
        *failure = "The preference store " + file +
                   " is locked by another program (is the game already running?): " + err.what;
        return nullptr;
    }
    std::string why;
    std::string aside = setAside(file, &why);
    if (aside.empty()) {
        *failure = "The preference store " + file + " cannot be read (" + err.what +
                   ") and could not be set aside: " + why;
        return nullptr;
    }
    *note = "The preference store " + file + " could not be read (" + err.what +
            "); it was set aside as " + aside + " and a fresh store was started.";
    DbError again;
    if (sqlite3* db = openDatabase(file, rows, &again)) return db;
    *failure = *note + " The fresh store cannot be created either: " + again.what;
    note->clear();
    return nullptr;
}

std::unique_ptr<Prefs> SqlitePrefs::open(const std::string& dir, std::string* message) {
    std::string scratch;
    std::string& msg = message ? *message : scratch;
    msg.clear();
    if (dir.empty()) {
        msg = "No folder given for the preference store.";
        spdlog::error("[prefs] {}", msg);
        return nullptr;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        msg = "Cannot use " + dir + " as the folder of the preference store: " +
              (ec ? ec.message() : std::string("not a directory"));
        spdlog::error("[prefs] {}", msg);
        return nullptr;
    }
    std::string file = (fs::path(dir) / kFileName).string();

    std::unique_ptr<SqlitePrefs> p(new SqlitePrefs());
    std::string note, failure;
    sqlite3* db = openOrRecover(file, &p->mutableValues(), &note, &failure);
    if (!db || !p->attach(db)) {
        msg = failure.empty() ? "Cannot prepare the preference store " + file : failure;
        spdlog::error("[prefs] {}", msg);
        return nullptr;
    }
    p->setPath(file);
    if (!note.empty()) {
        msg = note;
        spdlog::warn("[prefs] {}", msg);
    }
    spdlog::info("[prefs] {} open, {} value(s)", file, p->values().size());
    return p;
}

bool SqlitePrefs::attach(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        spdlog::error("[prefs] cannot prepare writes: {}", sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    upsert_ = st;
    return true;
}

void SqlitePrefs::closeDb() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

SqlitePrefs::~SqlitePrefs() {
    if (!pending_.empty()) {
        if (!db_ || hasMoved()) reconnect();
        if (db_) flushPending();
        if (!pending_.empty())
            spdlog::error("[prefs] {} value(s) could not be saved to {} before closing",
                          pending_.size(), path());
    }
    closeDb();
}

// True when the file we hold open is no longer the one at our path (deleted or replaced while
// the game runs). Writes would then go to a file nobody will ever open again.
bool SqlitePrefs::hasMoved() {
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return false;
    return moved != 0;
}

// Opens the store at our path again and writes everything we hold, so the file ends up with the
// whole state of this run. Returns false (and stays disconnected) if the path cannot be used.
bool SqlitePrefs::reconnect() {
    closeDb();
    Map onDisk;
    std::string note, failure;
    sqlite3* db = openOrRecover(path(), &onDisk, &note, &failure);
    if (!db || !attach(db)) {
        failed("", failure.empty() ? "cannot reopen " + path() : failure);
        return false;
    }
    if (!note.empty()) spdlog::warn("[prefs] {}", note);
    for (const auto& [k, v] : values()) pending_.insert(k);
    return true;
}

int SqlitePrefs::writeOne(const std::string& key, const Value& v) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    switch (v.type) {
        case Type::Int:
            sqlite3_bind_int(upsert_, 2, kDiskInt);
            sqlite3_bind_int64(upsert_, 3, v.i);
            break;
        case Type::Float:
            sqlite3_bind_int(upsert_, 2, kDiskFloat);
            sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(v.f));
            break;
        case Type::String:
            sqlite3_bind_int(upsert_, 2, kDiskString);
            sqlite3_bind_text(upsert_, 3, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
            break;
        case Type::None:
            break;
    }
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqlitePrefs::persist(const std::string& key, const Value& value) {
    if (!db_ || hasMoved()) {
        if (db_)
            spdlog::warn("[prefs] {} was removed or replaced while open; writing it anew", path());
        if (!reconnect()) {
            pending_.insert(key);
            return;
        }
    }
    if (pending_.empty()) {
        // The common case: a single statement in autocommit is its own transaction.
        int rc = writeOne(key, value);
        if (rc == SQLITE_OK) {
            succeeded();
            return;
        }
        pending_.insert(key);
        failed(key, errorText(db_, rc));
        if (isDamage(rc) && reconnect()) flushPending();
        return;
    }
    pending_.insert(key);
    flushPending();
}

// Writes every pending key in one transaction, so a retry after a failure is all or nothing.
void SqlitePrefs::flushPending() {
    int rc = runStatement(db_, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        for (const std::string& k : pending_) {
            auto it = values().find(k);
            if (it == values().end()) continue;
            if ((rc = writeOne(k, it->second)) != SQLITE_OK) break;
        }
        if (rc == SQLITE_OK) rc = runStatement(db_, "COMMIT");
        if (rc != SQLITE_OK) {
            std::string why = errorText(db_, rc);
            runStatement(db_, "ROLLBACK");
            failed(*pending_.begin(), why);
            return;
        }
        pending_.clear();
        succeeded();
        return;
    }
    failed(*pending_.begin(), errorText(db_, rc));
}

void SqlitePrefs::failed(const std::string& key, const std::string& why) {
    // Say it loudly once; a full disk would otherwise flood the log with one line per write.
    if (!failing_) {
        if (key.empty())
            spdlog::error(
                "[prefs] cannot save to {}: {}; values are kept for this run and saving "
                "is retried with the next change",
                path(), why);
        else
            spdlog::error(
                "[prefs] cannot save \"{}\" to {}: {}; values are kept for this run and "
                "saving is retried with the next change",
                key, path(), why);
    } else {
        spdlog::debug("[prefs] still cannot save to {}: {}", path(), why);
    }
    failing_ = true;
}

void SqlitePrefs::succeeded() {
    if (failing_) spdlog::info("[prefs] saving to {} works again; every value is stored", path());
    failing_ = false;
}

std::unique_ptr<Prefs> Prefs::openSqlite(const std::string& dir, std::string* message) {
    return SqlitePrefs::open(dir, message);
}
