#include "engine/Prefs.hpp"

#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// The store itself: an in-memory map. The in-memory backend is this class as it stands.

Prefs::~Prefs() = default;

std::unique_ptr<Prefs> Prefs::inMemory() {
    return std::unique_ptr<Prefs>(new Prefs());
}

std::unique_ptr<Prefs> Prefs::notSaved(std::string message) {
    auto p = inMemory();
    p->setStatus(Health::MemoryOnly, std::move(message));
    return p;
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

uintmax_t fileSize(const std::string& p) {
    std::error_code ec;
    auto n = fs::file_size(p, ec);
    return ec ? 0 : n;
}

// access() also says no for a read-only mount, where root may otherwise write anything.
bool writable(const std::string& p) {
    return access(p.c_str(), W_OK) == 0;
}

// ---- Reading a journal that lost its database.
//
// A WAL file is a 32-byte header and frames of a 24-byte header plus one page. Frames count only
// up to the last commit frame whose salts match the header and whose running checksum holds; the
// newest copy of each page wins. What the main file held before the journal is gone with it, so
// the image may have holes; whatever rows can still be read from it are kept.

uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void walChecksum(bool bigEndian, const unsigned char* data, size_t n, uint32_t& s0, uint32_t& s1) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
        uint32_t x0, x1;
        if (bigEndian) {
            x0 = be32(data + i);
            x1 = be32(data + i + 4);
        } else {
            x0 = uint32_t(data[i]) | (uint32_t(data[i + 1]) << 8) | (uint32_t(data[i + 2]) << 16) |
                 (uint32_t(data[i + 3]) << 24);
            x1 = uint32_t(data[i + 4]) | (uint32_t(data[i + 5]) << 8) |
                 (uint32_t(data[i + 6]) << 16) | (uint32_t(data[i + 7]) << 24);
        }
        s0 += x0 + s1;
        s1 += x1 + s0;
    }
}

// The database image the journal describes, or empty when it holds no committed page 1.
std::string imageFromJournal(const std::string& walPath) {
    std::ifstream in(walPath, std::ios::binary);
    std::string wal((std::istreambuf_iterator<char>(in)), {});
    if (wal.size() < 32) return {};
    auto* w = reinterpret_cast<const unsigned char*>(wal.data());
    uint32_t magic = be32(w);
    if (magic != 0x377f0682 && magic != 0x377f0683) return {};
    bool big = magic == 0x377f0683;
    uint32_t pageSize = be32(w + 8);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return {};
    uint32_t s0 = 0, s1 = 0;
    walChecksum(big, w, 24, s0, s1);
    if (s0 != be32(w + 24) || s1 != be32(w + 28)) return {};
    std::map<uint32_t, size_t> committed, open;  // page number -> offset of its page data
    uint32_t dbPages = 0;
    for (size_t at = 32; at + 24 + pageSize <= wal.size(); at += 24 + pageSize) {
        const unsigned char* f = w + at;
        if (be32(f + 8) != be32(w + 16) || be32(f + 12) != be32(w + 20)) break;
        walChecksum(big, f, 8, s0, s1);
        walChecksum(big, f + 24, pageSize, s0, s1);
        if (s0 != be32(f + 16) || s1 != be32(f + 20)) break;
        uint32_t pgno = be32(f);
        if (pgno == 0) break;
        open[pgno] = at + 24;
        if (uint32_t size = be32(f + 4)) {
            for (auto& [pg, off] : open) committed[pg] = off;
            open.clear();
            dbPages = size;
        }
    }
    if (dbPages == 0 || !committed.count(1)) return {};
    std::string image(size_t(dbPages) * pageSize, '\0');
    for (auto& [pg, off] : committed)
        if (pg <= dbPages) image.replace(size_t(pg - 1) * pageSize, pageSize, wal, off, pageSize);
    // Read as a plain database: the header's WAL marks would send SQLite looking for a journal.
    image[18] = image[19] = 1;
    return image;
}

}  // namespace

// How the store reaches its file. Exclusive is the normal way: the game holds the file for the
// whole run, which makes a write two write() calls into the journal, with no lock calls and no
// shared-memory index (so a full disk cannot keep the store from opening). Shared is for a file
// another program is using: reads and writes take turns with it, a write waits only a moment.
// Immutable reads a file on a read-only disk where SQLite cannot even create the journal it
// looks for; only used when there is no journal to miss.
enum class OpenMode { Exclusive, Shared, ReadOnly, Immutable };

std::string immutableUri(const std::string& file) {
    std::string uri = "file:";
    for (char c : file) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// A second copy of the game that is just closing gets a moment to let go of the file.
constexpr int kOpenWaitMs = 1000;
// A write never holds up a frame longer than this, however long another program keeps the lock.
constexpr int kWriteWaitMs = 20;
// How often a write checks whether the file was removed or replaced, and how long a refused
// write leaves the disk alone before trying again.
constexpr auto kRecheckEvery = std::chrono::seconds(1);

class SqlitePrefs final : public Prefs {
  public:
    static std::unique_ptr<Prefs> open(const std::string& dir, std::string* message);
    ~SqlitePrefs() override;

  protected:
    void persist(const std::string& key, const Value& value) override;

  private:
    using Clock = std::chrono::steady_clock;
    struct Opened {
        sqlite3* db = nullptr;
        Health health = Health::Saving;
        std::string note;               // what the player should hear about the open
        std::set<std::string> unsaved;  // recovered from a journal, not in the file yet
    };

    SqlitePrefs() = default;

    static sqlite3* openDatabase(const std::string& file, OpenMode mode, Map* rows, DbError* err);
    // Opens file the best way it allows, recovering and setting aside what must be.
    static Opened openStore(const std::string& file, Map* rows);
    static std::string recoverOrphanJournal(const std::string& file, Map* rows);
    static bool loadRows(sqlite3* db, Map* rows, const std::string& file);

    bool attach(sqlite3* db);
    void closeDb();
    bool hasMoved();
    bool reconnect();
    int writeOne(const std::string& key, const Value& v);
    void flushPending();
    void failed(const std::string& key, int rc, const std::string& why);
    void succeeded();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::set<std::string> pending_;  // keys whose newest value has not reached the disk yet
    bool failing_ = false;
    // False when this run never read the file: writing it then would put this run's few values
    // over the player's real progress.
    bool mayWrite_ = false;
    std::string openNote_;
    Clock::time_point nextMoveCheck_{};
    Clock::time_point nextRetry_{};
};

sqlite3* SqlitePrefs::openDatabase(const std::string& file, OpenMode mode, Map* rows,
                                   DbError* err) {
    sqlite3* db = nullptr;
    const bool readOnly = mode == OpenMode::ReadOnly || mode == OpenMode::Immutable;
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                SQLITE_OPEN_NOMUTEX;
    if (mode == OpenMode::Immutable) flags |= SQLITE_OPEN_URI;
    std::string name = mode == OpenMode::Immutable ? immutableUri(file) : file;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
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
    sqlite3_busy_timeout(db, mode == OpenMode::Exclusive ? kOpenWaitMs : kWriteWaitMs);

    // Exclusive locking before the first read: the journal's index then lives in our memory,
    // not in a -shm file, and no write needs a lock call.
    if (mode != OpenMode::Shared &&
        (rc = runStatement(db, "PRAGMA locking_mode=EXCLUSIVE")) != SQLITE_OK)
        return fail(rc);
    // WAL with synchronous=NORMAL: a commit is in the operating system's hands (the -wal file)
    // before sqlite3_step returns, so killing the game cannot lose it; only a power cut or a
    // kernel crash can take back the last commits. Full sync on every write would cost
    // milliseconds for protection the game does not need.
    if (!readOnly) {
        std::string journal;
        if ((rc = runStatement(db, "PRAGMA journal_mode=WAL", &journal)) != SQLITE_OK)
            return fail(rc);
        if (journal != "wal")
            spdlog::warn("[prefs] {} runs in journal mode '{}' instead of WAL", file, journal);
        if ((rc = runStatement(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
    }

    std::string check;
    if ((rc = runStatement(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") {
        err->code = SQLITE_CORRUPT;
        err->what = "integrity check failed: " + check;
        sqlite3_close(db);
        return nullptr;
    }
    if (readOnly) {
        std::string tables;
        rc = runStatement(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", &tables);
        if (rc != SQLITE_OK) return fail(rc);
        if (tables == "0") return db;  // nothing was ever saved
    } else if ((rc = runStatement(db, kCreateTable)) != SQLITE_OK) {
        return fail(rc);
    }
    if (!loadRows(db, rows, file)) return fail(sqlite3_errcode(db));
    // A healthy store folds its journal back in when the game closes.
    if (mode != OpenMode::ReadOnly)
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

// A journal beside a missing or empty database is the last run's progress: SQLite would delete
// it on open. Both are set aside together, and the rows the journal still holds are read back.
std::string SqlitePrefs::recoverOrphanJournal(const std::string& file, Map* rows) {
    std::string image = imageFromJournal(file + "-wal");
    std::string why;
    std::string aside = setAside(file, &why);
    if (aside.empty())
        return "A journal of the preference store " + file +
               " was left without its store and could not be set aside (" + why +
               "); it is left in place.";
    size_t recovered = 0;
    if (!image.empty()) {
        sqlite3* mem = nullptr;
        if (sqlite3_open_v2(":memory:", &mem, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            auto* buf = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
            if (buf) {
                std::copy(image.begin(), image.end(), buf);
                if (sqlite3_deserialize(mem, "main", buf, static_cast<sqlite3_int64>(image.size()),
                                        static_cast<sqlite3_int64>(image.size()),
                                        SQLITE_DESERIALIZE_FREEONCLOSE |
                                            SQLITE_DESERIALIZE_RESIZEABLE) == SQLITE_OK) {
                    Map found;
                    loadRows(mem, &found, aside + "-wal");  // keeps what it read before a hole
                    recovered = found.size();
                    for (auto& [k, v] : found) (*rows)[k] = std::move(v);
                }
            }
        }
        sqlite3_close(mem);
    }
    std::string text = "The preference store " + file +
                       " was missing or empty beside the journal of an earlier run; both were set "
                       "aside as " +
                       aside + " (with -wal)";
    if (recovered)
        text += ", and " + std::to_string(recovered) + " value(s) were recovered from the journal.";
    else
        text += "; nothing could be recovered from the journal and a fresh store was started.";
    return text;
}

SqlitePrefs::Opened SqlitePrefs::openStore(const std::string& file, Map* rows) {
    Opened out;
    const std::string wal = file + "-wal";
    const std::string dir = fs::path(file).parent_path().string();
    std::error_code ec;
    bool fileIsDir = fs::is_directory(file, ec);

    if (!fileIsDir && fileSize(wal) > 0 && fileSize(file) == 0 && writable(dir)) {
        out.note = recoverOrphanJournal(file, rows);
        for (const auto& [k, v] : *rows) out.unsaved.insert(k);
    }
    auto take = [&](Map& loaded) {
        for (auto& [k, v] : loaded) {
            out.unsaved.erase(k);
            (*rows)[k] = std::move(v);
        }
    };

    if (!writable(dir) || (exists(file) && !fileIsDir && !writable(file))) {
        out.health = Health::ReadOnly;
        std::string reason;
        if (exists(file) && !fileIsDir) {
            DbError err;
            Map loaded;
            sqlite3* db = openDatabase(file, OpenMode::ReadOnly, &loaded, &err);
            if (!db && fileSize(wal) == 0) {
                loaded.clear();
                db = openDatabase(file, OpenMode::Immutable, &loaded, &err);
            }
            if (db) {
                sqlite3_close(db);
                take(loaded);
            } else {
                reason = " (and the store cannot be read: " + err.what + ")";
            }
        }
        out.note = "The profile folder " + dir + " is read-only" + reason +
                   ": your progress is shown, but nothing you do now will be saved.";
        return out;
    }

    DbError err;
    Map loaded;
    if (fileIsDir) {
        err.code = SQLITE_NOTADB;
        err.what = "a folder is in its place";
    } else if ((out.db = openDatabase(file, OpenMode::Exclusive, &loaded, &err))) {
        take(loaded);
        return out;
    }
    loaded.clear();

    if (isBusy(err.code)) {
        if ((out.db = openDatabase(file, OpenMode::Shared, &loaded, &err))) {
            take(loaded);
            out.note = "The preference store " + file +
                       " is in use by another program; your progress is saved whenever it lets "
                       "go.";
            return out;
        }
        out.health = Health::MemoryOnly;
        out.note = "The preference store " + file +
                   " is in use by another program (is the game already running?): this run will "
                   "not be saved, and the store is left as it is.";
        return out;
    }

    if (!isDamage(err.code)) {
        // A full disk, a failing drive, a permission: the file may be perfectly good. Show what
        // it holds if it can be read, and leave it as it is.
        out.health = Health::MemoryOnly;
        DbError again;
        if (exists(file))
            if (sqlite3* db = openDatabase(file, OpenMode::ReadOnly, &loaded, &again)) {
                sqlite3_close(db);
                take(loaded);
            }
        out.note = "The preference store " + file + " cannot be opened for saving (" + err.what +
                   "): this run will not be saved, and the store is left as it is.";
        return out;
    }

    std::string why;
    std::string aside = setAside(file, &why);
    if (aside.empty()) {
        out.health = Health::MemoryOnly;
        out.note = "The preference store " + file + " cannot be read (" + err.what +
                   ") and could not be set aside (" + why + "): this run will not be saved.";
        return out;
    }
    std::string note = "The preference store " + file + " could not be read (" + err.what +
                       "); it was set aside as " + aside + " and a fresh store was started.";
    out.note = out.note.empty() ? note : out.note + " " + note;
    DbError fresh;
    if ((out.db = openDatabase(file, OpenMode::Exclusive, &loaded, &fresh))) return out;
    out.health = Health::MemoryOnly;
    out.note += " The fresh store cannot be created either (" + fresh.what +
                "): this run will not be saved.";
    return out;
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
    if (!fs::is_directory(dir, ec)) {
        msg = "Cannot use " + dir + " as the folder of the preference store: " +
              (ec ? ec.message() : std::string("not a directory"));
        spdlog::error("[prefs] {}", msg);
        return nullptr;
    }
    std::string file = (fs::path(dir) / kFileName).string();

    std::unique_ptr<SqlitePrefs> p(new SqlitePrefs());
    p->setPath(file);
    Opened o = openStore(file, &p->mutableValues());
    if (o.db && !p->attach(o.db)) {
        o.health = Health::MemoryOnly;
        o.note = "Cannot prepare writes to the preference store " + file +
                 ": this run will not be saved.";
    }
    if (o.db) {
        p->mayWrite_ = true;
        // Whatever the open recovered goes into the fresh store at once.
        p->pending_ = std::move(o.unsaved);
        if (!p->pending_.empty()) p->flushPending();
    }
    p->openNote_ = o.note;
    p->setStatus(o.health, o.note);
    p->nextMoveCheck_ = Clock::now() + kRecheckEvery;
    if (!o.note.empty()) {
        msg = o.note;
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
    // The last word on a file removed while the game ran: it is written anew with everything.
    if (mayWrite_ && (!db_ || hasMoved())) reconnect();
    if (db_ && !pending_.empty()) flushPending();
    if (!pending_.empty())
        spdlog::error("[prefs] {} value(s) could not be saved to {} before closing",
                      pending_.size(), path());
    closeDb();
}

// True when the file we hold open is no longer the one at our path (deleted or replaced while
// the game runs). Writes would then go to a file nobody will ever open again.
bool SqlitePrefs::hasMoved() {
    if (!db_) return false;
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
    Opened o = openStore(path(), &onDisk);
    if (!o.db || !attach(o.db)) {
        if (o.db) o.note = "cannot prepare writes";
        failed("", SQLITE_CANTOPEN, o.note.empty() ? "cannot reopen the store" : o.note);
        return false;
    }
    if (!o.note.empty()) spdlog::warn("[prefs] {}", o.note);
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
    if (!mayWrite_) return;  // read-only or never read: this run is not saved, as announced
    const auto now = Clock::now();
    if (!db_ || (now >= nextMoveCheck_ && hasMoved())) {
        pending_.insert(key);
        if (now < nextRetry_) return;
        if (db_)
            spdlog::warn("[prefs] {} was removed or replaced while open; writing it anew", path());
        nextMoveCheck_ = now + kRecheckEvery;
        if (reconnect()) flushPending();
        return;
    }
    if (now >= nextMoveCheck_) nextMoveCheck_ = now + kRecheckEvery;
    if (pending_.empty()) {
        // The common case: a single statement in autocommit is its own transaction.
        int rc = writeOne(key, value);
        if (rc == SQLITE_OK) return;
        pending_.insert(key);
        failed(key, rc, errorText(db_, rc));
        if ((isDamage(rc) || hasMoved()) && reconnect()) flushPending();
        return;
    }
    pending_.insert(key);
    // After a refusal the disk is left alone for a moment: a lock held elsewhere would otherwise
    // cost every write its full wait.
    if (now < nextRetry_) return;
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
            failed(*pending_.begin(), rc, why);
            return;
        }
        pending_.clear();
        succeeded();
        return;
    }
    failed(*pending_.begin(), rc, errorText(db_, rc));
}

void SqlitePrefs::failed(const std::string& key, int rc, const std::string& why) {
    nextRetry_ = Clock::now() + kRecheckEvery;
    std::string what = isBusy(rc) ? "another program is using it" : why;
    // Say it once; a full disk would otherwise flood the log with one line per write.
    if (!failing_) {
        if (key.empty())
            spdlog::error(
                "[prefs] cannot save to {}: {}; values are kept for this run and saving "
                "is retried",
                path(), what);
        else
            spdlog::error(
                "[prefs] cannot save \"{}\" to {}: {}; values are kept for this run and "
                "saving is retried",
                key, path(), what);
        setStatus(Health::Retrying, "Your progress cannot be saved to " + path() + " right now (" +
                                        what +
                                        "); it is kept for this run and saved as soon as "
                                        "possible.");
    } else {
        spdlog::debug("[prefs] still cannot save to {}: {}", path(), why);
    }
    failing_ = true;
}

void SqlitePrefs::succeeded() {
    if (failing_) {
        spdlog::info("[prefs] saving to {} works again; every value is stored", path());
        setStatus(Health::Saving, openNote_);
    }
    failing_ = false;
}

std::unique_ptr<Prefs> Prefs::openSqlite(const std::string& dir, std::string* message) {
    return SqlitePrefs::open(dir, message);
}
