/*
 * Checks a typed key-value store, in memory and on SQLite, and the functions that build its key
 * names. The recurring path is to make a private folder, open a store in it, write, close by
 * resetting the pointer, then open again and compare values, message and status. The close
 * matters, because a store still open counts as another program's and makes the second open
 * memory-only. Between those steps the tests kill the writer, damage or delete files, fill or lock
 * the disk, and expect values to stay readable and to be saved later wherever the disk allows it.
 * The last tests compare built key names with literal strings, since a changed name would no
 * longer find the values saved under it.
 */
#include "engine/Prefs.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <thread>

#include "game/shell/PrefKeys.hpp"

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "parkline-prefs-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer. The result is
        // copied into path before tmpl goes out of scope.
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        fs::remove_all(path, ec);
    }
    std::string str() const { return path.string(); }
};

std::string readFile(const fs::path& p) {
    // Binary mode, because callers compare whole database files and journals byte for byte.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::string& bytes) {
    // Truncation makes this a full replacement: an existing database loses its old content and the
    // file becomes exactly these bytes.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Comparing bit patterns catches what == cannot: NaN is unequal even to itself, and -0.0f equals
// 0.0f although their sign bits differ.
uint32_t bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

// ---------------------------------------------------------------------------------------------
// Store semantics, the same table against both backends. Each case writes, then checks; on the
// SQLite store the check runs again after closing and reopening, so every case is also a
// persistence case.

struct SemanticsCase {
    // Shown in the trace of a failure, because all cases run inside one test body.
    const char* name;
    std::function<void(Prefs&)> write;
    // Takes a const store, so the check works through const methods alone and can run twice,
    // before and after reopening, against the same content.
    std::function<void(const Prefs&)> check;
};

// A quiet NaN with extra bits set in its mantissa. A store that rebuilt NaN from text or
// normalised it would give back 0x7fc00000 and lose the 0x12345.
const float kNaNWithPayload = std::bit_cast<float>(0x7fc12345u);
// Values that a trip through text or a rounding step would be likely to change: a negative zero,
// the smallest subnormal, both ends of the range, the infinities, and 16777216, which is 2^24, the
// point after which a float can no longer hold every whole number.
const float kFloats[] = {0.1f,     -0.0f,     FLT_TRUE_MIN, FLT_MIN,         FLT_MAX,     -FLT_MAX,
                         1.0f / 3, -INFINITY, INFINITY,     kNaNWithPayload, 16777216.0f, 500.0f};

const SemanticsCase kSemantics[] = {
    {"absent keys read the defaults", [](Prefs&) {},
     [](const Prefs& p) {
         EXPECT_EQ(p.getInt("TotalEarning"), 0);
         EXPECT_EQ(p.getFloat("TotalEarning"), 0.0f);
         EXPECT_EQ(p.getString("PlayerName"), "");
         EXPECT_EQ(p.getInt("Nope", 7), 7);
         EXPECT_EQ(p.getFloat("Nope", 2.5f), 2.5f);
         EXPECT_EQ(p.getString("Nope", "x"), "x");
         EXPECT_FALSE(p.hasKey("Nope"));
         EXPECT_EQ(p.typeOf("Nope"), Prefs::Type::None);
         EXPECT_TRUE(p.keys().empty());
     }},
    {"a float Mode reads as int 0, never converted", [](Prefs& p) { p.setFloat("Mode", 1.0f); },
     [](const Prefs& p) {
         // A type mismatch is treated like a missing key: the caller's default comes back, 0 or 5
         // here, and the stored 1.0f is not turned into 1.
         EXPECT_EQ(p.getInt("Mode"), 0);
         EXPECT_EQ(p.getInt("Mode", 5), 5);
         EXPECT_EQ(p.getString("Mode"), "");
         EXPECT_EQ(p.getFloat("Mode"), 1.0f);
         EXPECT_EQ(p.typeOf("Mode"), Prefs::Type::Float);
         EXPECT_TRUE(p.hasKey("Mode"));
     }},
    {"an int read as float or string gives the default",
     [](Prefs& p) {
         p.setInt("Vehicle0", 1);
         // The text "12" looks like a number on purpose. SQLite converts between types readily, so
         // a getter that skipped the type check could return 12 instead of the default.
         p.setString("PlayerName", "12");
     },
     [](const Prefs& p) {
         EXPECT_EQ(p.getFloat("Vehicle0"), 0.0f);
         EXPECT_EQ(p.getString("Vehicle0"), "");
         EXPECT_EQ(p.getInt("PlayerName"), 0);
         EXPECT_EQ(p.getFloat("PlayerName"), 0.0f);
     }},
    {"keys differing in case are different keys",
     [](Prefs& p) {
         p.setInt("Sound", 1);
         p.setFloat("sound", 1.0f);
         p.setInt("Music", 0);
     },
     [](const Prefs& p) {
         EXPECT_EQ(p.getInt("Sound"), 1);
         EXPECT_EQ(p.getFloat("sound"), 1.0f);
         EXPECT_EQ(p.getInt("sound"), 0);
         EXPECT_EQ(p.getFloat("Sound"), 0.0f);
         EXPECT_FALSE(p.hasKey("music"));
         // The keys come back in byte order, so capitals sort before small letters: M is 77, S is
         // 83 and s is 115.
         EXPECT_EQ(p.keys(), (std::vector<std::string>{"Music", "Sound", "sound"}));
     }},
    {"a write replaces value and type",
     [](Prefs& p) {
         p.setInt("X", 5);
         p.setString("X", "five");
         p.setFloat("Y", 2.5f);
         p.setInt("Y", 3);
         p.setFloat("TotalEarning", 100.0f);
         p.setFloat("TotalEarning", 600.0f);
         p.setFloat("TotalEarning", 600.0f);  // unchanged write
     },
     [](const Prefs& p) {
         EXPECT_EQ(p.getInt("X"), 0);
         EXPECT_EQ(p.getString("X"), "five");
         EXPECT_EQ(p.typeOf("X"), Prefs::Type::String);
         EXPECT_EQ(p.getInt("Y"), 3);
         EXPECT_EQ(p.getFloat("Y"), 0.0f);
         EXPECT_EQ(p.typeOf("Y"), Prefs::Type::Int);
         EXPECT_EQ(p.getFloat("TotalEarning"), 600.0f);
         // Seven writes leave three keys, X, Y and TotalEarning, so a change of type replaces the
         // old entry and does not add a second one beside it.
         EXPECT_EQ(p.keys().size(), 3u);
     }},
    {"strings keep quotes, SQL and unicode byte for byte; empty is not absent",
     [](Prefs& p) {
         // The single quotes would end a string literal early if the value were pasted into the
         // SQL text. The key a few lines below tries the same on the key side.
         p.setString("PlayerName", "O'Brien \"Ace\" '); DROP TABLE prefs; --");
         // The doubled backslash stores a backslash followed by the letter n, not a line break, so
         // a store that interpreted escapes would fail here.
         p.setString("Flag", "Zoë 🚗 駐車場 \\n");
         p.setString("Empty", "");
         p.setString("it's a key; DROP TABLE prefs", "v");
     },
     [](const Prefs& p) {
         EXPECT_EQ(p.getString("PlayerName"), "O'Brien \"Ace\" '); DROP TABLE prefs; --");
         EXPECT_EQ(p.getString("Flag"), "Zoë 🚗 駐車場 \\n");
         EXPECT_TRUE(p.hasKey("Empty"));
         EXPECT_EQ(p.typeOf("Empty"), Prefs::Type::String);
         // The default differs from the stored value, so this fails if an empty string is mistaken
         // for an absent key.
         EXPECT_EQ(p.getString("Empty", "default"), "");
         EXPECT_EQ(p.getString("it's a key; DROP TABLE prefs"), "v");
     }},
    {"floats round-trip bit for bit",
     [](Prefs& p) {
         // The index becomes part of the key, giving F0 to F11, and the check rebuilds the same
         // names to find each value.
         for (size_t i = 0; i < std::size(kFloats); ++i)
             p.setFloat(PrefKeys::join("F", static_cast<int>(i), ""), kFloats[i]);
     },
     [](const Prefs& p) {
         for (size_t i = 0; i < std::size(kFloats); ++i)
             EXPECT_EQ(bits(p.getFloat(PrefKeys::join("F", static_cast<int>(i), ""))),
                       bits(kFloats[i]))
                 << i;
     }},
    {"ints keep the whole 32-bit range",
     [](Prefs& p) {
         p.setInt("Min", INT_MIN);
         p.setInt("Max", INT_MAX);
         p.setInt("Neg", -1);
         p.setInt("Zero", 0);
     },
     [](const Prefs& p) {
         // The default 1 differs from the stored value, so a lost key cannot pass as a correct
         // read. The 9 given for Zero below does the same.
         EXPECT_EQ(p.getInt("Min", 1), INT_MIN);
         EXPECT_EQ(p.getInt("Max"), INT_MAX);
         EXPECT_EQ(p.getInt("Neg"), -1);
         EXPECT_EQ(p.getInt("Zero", 9), 0);  // a stored 0 is not absent
         EXPECT_TRUE(p.hasKey("Zero"));
     }},
};

struct BackendCase {
    // Becomes the last part of the test's name, where googletest accepts only letters, digits and
    // underscores, and must differ between backends.
    const char* name;
    bool onDisk;
};

class PrefsSemantics : public ::testing::TestWithParam<BackendCase> {};

TEST_P(PrefsSemantics, TableOfCases) {
    for (const SemanticsCase& c : kSemantics) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that keys from an earlier case cannot show up in a later one.
        // The first case depends on this because it expects no keys at all.
        TempDir dir;
        std::unique_ptr<Prefs> p =
            GetParam().onDisk ? Prefs::openSqlite(dir.str()) : Prefs::inMemory();
        ASSERT_TRUE(p);
        c.write(*p);
        c.check(*p);
        if (!GetParam().onDisk) continue;
        // Closes the first store before the next open. With both alive at once, the second would
        // count as a second copy and the check would not be reading a normal reopen.
        p.reset();
        // Starts as non-empty text, so the later comparison with "" proves that a successful open
        // clears the message itself.
        std::string msg = "untouched";
        p = Prefs::openSqlite(dir.str(), &msg);
        ASSERT_TRUE(p);
        EXPECT_EQ(msg, "");
        SCOPED_TRACE("after reopening");
        c.check(*p);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsSemantics,
                         ::testing::Values(BackendCase{"InMemory", false},
                                           BackendCase{"Sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Prefs, PathNamesTheDatabaseFile) {
    TempDir dir;
    // Neither folder exists yet, so opening has to create both levels, not just the last one.
    auto p = Prefs::openSqlite((dir.path / "new" / "profile").string());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->path(), (dir.path / "new" / "profile" / "prefs.sqlite").string());
    EXPECT_TRUE(fs::exists(p->path()));
    EXPECT_EQ(Prefs::inMemory()->path(), "");
}

// ---------------------------------------------------------------------------------------------
// Durability: a child writes and acknowledges each write through a pipe, and is killed mid-stream.
// Everything it acknowledged must be there when the store is opened again.

std::string crashKey(int i) {
    return PrefKeys::join("k", i, "");
}

// Rotates through the three types by i % 3. For example i = 7 gives 1, so k7 holds the float 7.25,
// while i = 8 gives 2 and k8 holds the text "value 8".
void crashWrite(Prefs& p, int i) {
    switch (i % 3) {
        case 0:
            p.setInt(crashKey(i), i);
            break;
        case 1:
            p.setFloat(crashKey(i), static_cast<float>(i) + 0.25f);
            break;
        default:
            p.setString(crashKey(i), PrefKeys::join("value ", i, ""));
            break;
    }
}

// Mirrors crashWrite and must change together with it. The default -1 is not a value that
// crashWrite stores, so a missing number fails the comparison.
void crashCheck(const Prefs& p, int i) {
    switch (i % 3) {
        case 0:
            EXPECT_EQ(p.getInt(crashKey(i), -1), i) << i;
            break;
        case 1:
            EXPECT_EQ(p.getFloat(crashKey(i), -1), static_cast<float>(i) + 0.25f) << i;
            break;
        default:
            EXPECT_EQ(p.getString(crashKey(i)), PrefKeys::join("value ", i, "")) << i;
            break;
    }
}

TEST(Prefs, AcknowledgedWritesSurviveKill9) {
    TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child only writes to the pipe and the parent only reads, so each closes the end it
        // does not use.
        close(fds[0]);
        auto p = Prefs::openSqlite(dir.str());
        // _exit skips destructors and exit handlers. A normal exit path in the child could remove
        // the shared temporary folder or run the test framework's shutdown a second time.
        if (!p) _exit(2);
        // Also rewrite one key over and over, so the newest of many versions must survive.
        for (int i = 0; i < 10'000'000; ++i) {
            crashWrite(*p, i);
            p->setInt("Latest", i);
            // Sent only after both setters have returned, so a number in the pipe means that its
            // own key and at least that version of Latest were accepted. Writing before the
            // setters would make the promise untrue.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
        _exit(0);
    }
    // Without this the parent would itself hold a write end, and the second read loop would wait
    // forever instead of reaching end of file once the child is dead.
    close(fds[1]);
    int acked = -1;
    int got;
    while (acked < 500 && read(fds[0], &got, sizeof got) == sizeof got) acked = got;
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Waiting before draining means the child can add nothing more, so what is left in the pipe is
    // finite and the last number read is final.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Acknowledgements already in the pipe count too.
    while (read(fds[0], &got, sizeof got) == sizeof got) acked = got;
    close(fds[0]);
    // A child that ran into an error or finished its loop would have exited by itself, and then
    // the test would not have covered a kill in the middle of writing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early";
    ASSERT_GE(acked, 500);

    std::string msg;
    auto p = Prefs::openSqlite(dir.str(), &msg);
    ASSERT_TRUE(p);
    EXPECT_EQ(msg, "");
    for (int i = 0; i <= acked; ++i) crashCheck(*p, i);
    // Not an equality: the child may have stored a newer Latest and been killed before reporting
    // it. With 510 acknowledged, 511 on disk is just as right.
    EXPECT_GE(p->getInt("Latest", -1), acked);
}

// ---------------------------------------------------------------------------------------------
// Damaged and unusable files: set aside with a message naming them, never lost, and the game
// goes on with a fresh store.

struct DamageCase {
    const char* name;
    // Runs before the store under test is opened and leaves its damage at prefs.sqlite inside the
    // given folder.
    std::function<void(const fs::path& dir)> damage;
};

const DamageCase kDamage[] = {
    {"garbage instead of a database, with a stray journal",
     [](const fs::path& dir) {
         std::string junk;
         // A repeatable byte pattern, starting 7, 138, 13. A fixed formula makes a failure
         // reproducible, which random bytes would not.
         for (int i = 0; i < 8192; ++i) junk += static_cast<char>((i * 131 + 7) & 0xff);
         writeFile(dir / "prefs.sqlite", junk);
         writeFile(dir / "prefs.sqlite-wal", "not a journal either");
     }},
    {"a real store with its pages overwritten",
     [](const fs::path& dir) {
         {
             // The inner scope closes the store before its file is measured and overwritten.
             auto p = Prefs::openSqlite(dir.string());
             // Enough rows to spread the data over many pages, so that there is something to
             // overwrite beyond the start of the file.
             for (int i = 0; i < 3000; ++i)
                 p->setString(PrefKeys::join("key", i, ""), std::string(40, 'a' + i % 26));
         }
         auto size = fs::file_size(dir / "prefs.sqlite");
         // Keeps the length computed below positive. The size is unsigned, so a file under 12288
         // bytes would wrap round to a huge count.
         ASSERT_GT(size, 16384u);
         // Opening for both reading and writing keeps the existing content, where an output-only
         // stream would empty the file first.
         std::fstream f(dir / "prefs.sqlite", std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(8192);
         // Leaves the first 8192 and the last 4096 bytes alone and the length unchanged, so the
         // file still starts like a database. With 20480 bytes, the range from 8192 to 16383 is
         // overwritten.
         f << std::string(size - 8192 - 4096, '\xa5');
     }},
    {"a folder where the database should be",
     [](const fs::path& dir) {
         fs::create_directory(dir / "prefs.sqlite");
         // A file inside the folder shows later that the folder was moved with its contents, not
         // emptied or replaced.
         writeFile(dir / "prefs.sqlite" / "keep.txt", "mine");
     }},
};

TEST(Prefs, DamagedStoreIsSetAsideAndAFreshOneWorks) {
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.damage(dir.path);
        // A fatal assertion inside the damage function returns only from that function, so the
        // failure has to be checked for here to stop the test.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // The state is recorded before opening, since the open moves these files away and puts a
        // new store under the same name.
        bool wasDir = fs::is_directory(dir.path / "prefs.sqlite");
        std::string before = wasDir ? "" : readFile(dir.path / "prefs.sqlite");
        bool hadWal = fs::exists(dir.path / "prefs.sqlite-wal");

        std::string msg;
        auto p = Prefs::openSqlite(dir.str(), &msg);
        ASSERT_TRUE(p);

        // Exactly one file was set aside, the message names it, and it holds the old bytes.
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(dir.path)) {
            std::string n = e.path().filename().string();
            // The journal and shared-memory companions carry the same prefix. Leaving them out
            // makes the count cover the main file alone.
            if (n.rfind("prefs.sqlite.damaged-", 0) == 0 && n.find("-wal") == std::string::npos &&
                n.find("-shm") == std::string::npos)
                aside.push_back(e.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        // Both paths must appear, so that the player learns which file was bad and where it is
        // now.
        EXPECT_NE(msg.find(aside[0].string()), std::string::npos) << msg;
        EXPECT_NE(msg.find((dir.path / "prefs.sqlite").string()), std::string::npos) << msg;
        if (wasDir) {
            EXPECT_EQ(readFile(aside[0] / "keep.txt"), "mine");
        } else {
            EXPECT_EQ(readFile(aside[0]), before);
        }
        if (hadWal) {
            // The journal has to follow its database under the matching name, because SQLite finds
            // a journal by adding -wal to the name of the main file.
            EXPECT_TRUE(fs::exists(aside[0].string() + "-wal"));
        }

        EXPECT_TRUE(p->keys().empty());
        p->setFloat("TotalEarning", 300.0f);
        p.reset();
        p = Prefs::openSqlite(dir.str(), &msg);
        ASSERT_TRUE(p);
        // The same string still held the damage report, so this also shows that the report is not
        // repeated on the next start.
        EXPECT_EQ(msg, "");
        EXPECT_EQ(p->getFloat("TotalEarning"), 300.0f);
    }
}

TEST(Prefs, DamagedTwiceKeepsBothCopies) {
    TempDir dir;
    for (const char* junk : {"first junk, long enough to not be empty", "second junk"}) {
        // On the second round this overwrites the healthy store made by the first, so the same
        // folder is damaged twice.
        writeFile(dir.path / "prefs.sqlite", std::string(junk) + std::string(200, '#'));
        std::string msg;
        // The returned store is a temporary and closes at the end of this statement, before the
        // next round writes over its file.
        ASSERT_TRUE(Prefs::openSqlite(dir.str(), &msg));
        EXPECT_NE(msg, "");
    }
    int copies = 0;
    for (const auto& e : fs::directory_iterator(dir.path))
        copies += e.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0;
    // If the second copy reused the first one's name, it would replace it and only one would be
    // left.
    EXPECT_EQ(copies, 2);
}

TEST(Prefs, UnusableFolderGivesAClearMessage) {
    TempDir dir;
    writeFile(dir.path / "afile", "x");
    // Two ways for a folder to be impossible: the path is a plain file, or it lies beneath one.
    for (const fs::path& bad : {dir.path / "afile", dir.path / "afile" / "sub"}) {
        SCOPED_TRACE(bad.string());
        std::string msg;
        EXPECT_EQ(Prefs::openSqlite(bad.string(), &msg), nullptr);
        EXPECT_NE(msg.find(bad.string()), std::string::npos) << msg;
    }
    std::string msg;
    EXPECT_EQ(Prefs::openSqlite("", &msg), nullptr);
    EXPECT_NE(msg, "");
    EXPECT_EQ(Prefs::openSqlite(dir.path / "afile"), nullptr);  // no message wanted: no crash
    // The failed opens must not have replaced or moved the file that was in the way.
    EXPECT_EQ(readFile(dir.path / "afile"), "x");
}

// ---------------------------------------------------------------------------------------------
// Failures while the game runs.

TEST(Prefs, StoreDeletedWhileOpenIsWrittenAnewWithEverything) {
    TempDir dir;
    auto p = Prefs::openSqlite(dir.str());
    ASSERT_TRUE(p);
    p->setInt("Vehicle0", 1);
    p->setFloat("TotalEarning", 250.0f);
    // On Linux an open file can be deleted and still be written to through its handle. A store
    // that did not notice would keep saving into a file that nobody can open again. Removing a
    // name that does not exist is not an error here.
    for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
        fs::remove(dir.path / f);
    p->setInt("SelectedVehicleIndex", 3);
    p.reset();

    p = Prefs::openSqlite(dir.str());
    ASSERT_TRUE(p);
    // This value and the next were written before the deletion, so finding them shows that the new
    // file received the whole content and not just the last write.
    EXPECT_EQ(p->getInt("Vehicle0"), 1);
    EXPECT_EQ(p->getFloat("TotalEarning"), 250.0f);
    EXPECT_EQ(p->getInt("SelectedVehicleIndex"), 3);
}

TEST(Prefs, FailedWritesKeepTheValueAndReachTheDiskWhenItIsBack) {
    TempDir root;
    fs::path profile = root.path / "profile";
    auto p = Prefs::openSqlite(profile.string());
    ASSERT_TRUE(p);
    p->setInt("A", 1);

    // The folder goes away and something unusable takes its place: writes cannot reach a disk.
    fs::rename(profile, root.path / "moved");
    writeFile(profile, "in the way");
    p->setInt("B", 2);
    p->setString("PlayerName", "Kim");
    EXPECT_EQ(p->getInt("B"), 2);
    EXPECT_EQ(p->getString("PlayerName"), "Kim");

    // Once the folder is usable again, the next write stores everything held in memory.
    fs::remove(profile);
    fs::create_directory(profile);
    p->setInt("C", 3);
    p.reset();

    p = Prefs::openSqlite(profile.string());
    ASSERT_TRUE(p);
    // A was saved in the folder that is now called moved. Reading it here means it was written
    // again from memory into the new folder.
    EXPECT_EQ(p->getInt("A"), 1);
    EXPECT_EQ(p->getInt("B"), 2);
    EXPECT_EQ(p->getString("PlayerName"), "Kim");
    EXPECT_EQ(p->getInt("C"), 3);
}

// ---------------------------------------------------------------------------------------------
// A healthy store on a troubled disk is never set aside: its values stay readable and reach the
// disk once it lets them.

// A small tmpfs of its own, so a test can fill it up or make it read-only. Needs root; tests
// skip without it.
struct SmallDisk {
    // Declared first and so destroyed last: the destructor body unmounts the disk before TempDir
    // removes the folder it was mounted on.
    TempDir dir;
    bool mounted = false;
    SmallDisk() { mounted = ::mount("tmpfs", dir.str().c_str(), "tmpfs", 0, "size=64k") == 0; }
    ~SmallDisk() {
        // MNT_DETACH takes the mount out of the tree at once, even if a file on it is still open
        // after a failed assertion.
        if (mounted) ::umount2(dir.str().c_str(), MNT_DETACH);
    }
    bool remount(bool readOnly) {
        // MS_REMOUNT changes the flags of the existing mount and keeps its files. Without it a
        // second, empty disk would be mounted over the first.
        unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", dir.str().c_str(), "tmpfs", flags, "size=64k") == 0;
    }
    // Takes every free byte of the disk.
    void fill() {
        // The test that needs room again deletes this file by name, so the two names must match.
        std::ofstream f(dir.path / "filler", std::ios::binary);
        // Flushing after each block hands it to the disk at once. The first refused block puts the
        // stream in a failed state, and the next write ends the loop.
        std::string block(4096, 'x');
        while (f.write(block.data(), block.size())) f.flush();
    }
};

std::vector<std::string> setAsideFiles(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        // Matches anywhere in the name, so journal companions are listed too. An empty result
        // therefore means that nothing at all was set aside.
        if (n.find(".damaged-") != std::string::npos) out.push_back(n);
    }
    return out;
}

TEST(Prefs, FullDiskKeepsTheStoreAndSavesOnceThereIsRoom) {
    SmallDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "needs root to mount a small tmpfs";
    fs::path profile = disk.dir.path / "profile";
    {
        auto p = Prefs::openSqlite(profile.string());
        ASSERT_TRUE(p);
        p->setFloat("TotalEarning", 4200.0f);
        p->setInt("Vehicle3", 1);
    }
    // Done after the store is closed, so the next open has to cope with a full disk from its first
    // step.
    disk.fill();

    std::string msg;
    auto p = Prefs::openSqlite(profile.string(), &msg);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getFloat("TotalEarning"), 4200.0f) << "the progress is there on a full disk";
    EXPECT_EQ(p->getInt("Vehicle3"), 1);
    EXPECT_TRUE(setAsideFiles(profile).empty());
    EXPECT_FALSE(fs::exists(profile / "prefs.sqlite-shm")) << "no shared-memory file to create";

    // The journal needs room to grow: the disk refuses, memory holds, the player is told once.
    for (int i = 0; i < 40; ++i)
        p->setString(PrefKeys::join("Big", i, ""), std::string(200, 'a' + i % 26));
    // The setters above return nothing, so status is the only place where a caller can see that
    // saving is failing.
    EXPECT_EQ(p->status().health, Prefs::Health::Retrying);
    EXPECT_NE(p->status().message.find(p->path()), std::string::npos) << p->status().message;
    // 39 % 26 is 13, so the last value is 200 times the letter n. It is readable although the disk
    // refused it.
    EXPECT_EQ(p->getString("Big39"), std::string(200, 'a' + 39 % 26));

    // Gives back the space, but nothing in the store is told of it. The next attempt to save has
    // to find out.
    fs::remove(profile.parent_path() / "filler");
    p->setInt("AfterSpace", 1);  // within the retry pause: held in memory
    p.reset();                   // closing saves what is held

    p = Prefs::openSqlite(profile.string(), &msg);
    ASSERT_TRUE(p);
    EXPECT_EQ(msg, "");
    EXPECT_EQ(p->status().health, Prefs::Health::Saving);
    EXPECT_EQ(p->getFloat("TotalEarning"), 4200.0f);
    EXPECT_EQ(p->getString("Big39"), std::string(200, 'a' + 39 % 26));
    EXPECT_EQ(p->getInt("AfterSpace"), 1);
}

TEST(Prefs, ReadOnlyFolderShowsTheProgressAndSaysNothingIsSaved) {
    SmallDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "needs root to mount a small tmpfs";
    {
        auto p = Prefs::openSqlite(disk.dir.str());
        ASSERT_TRUE(p);
        p->setFloat("TotalEarning", 900.0f);
        p->setString("PlayerName", "Kim");
    }
    // The kernel refuses to make a mount read-only while a file on it is open for writing, so the
    // block above has to close the store first.
    ASSERT_TRUE(disk.remount(true));
    std::string msg;
    auto p = Prefs::openSqlite(disk.dir.str(), &msg);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->status().health, Prefs::Health::ReadOnly);
    EXPECT_NE(msg.find("read-only"), std::string::npos) << msg;
    EXPECT_NE(msg.find("nothing"), std::string::npos) << msg;
    EXPECT_EQ(p->status().message, msg);
    EXPECT_EQ(p->getFloat("TotalEarning"), 900.0f);
    EXPECT_EQ(p->getString("PlayerName"), "Kim");
    p->setFloat("TotalEarning", 1.0f);  // the run goes on in memory
    EXPECT_EQ(p->getFloat("TotalEarning"), 1.0f);
    // Closed while the disk is still read-only. Closing after the remount could give the store a
    // chance to save the 1.0 that was meant for memory only.
    p.reset();

    ASSERT_TRUE(disk.remount(false));
    p = Prefs::openSqlite(disk.dir.str(), &msg);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getFloat("TotalEarning"), 900.0f) << "the store on disk is as it was";
}

TEST(Prefs, LockHeldByAnotherProgramCostsOneMessageAndNothingIsLost) {
    TempDir dir;
    {
        auto p = Prefs::openSqlite(dir.str());
        ASSERT_TRUE(p);
        p->setInt("Vehicle0", 1);
    }
    // Another program writes to the store and keeps its transaction open.
    sqlite3* other = nullptr;
    // A plain SQLite connection plays the other program, so the lock comes from outside the class
    // under test.
    ASSERT_EQ(sqlite3_open((dir.path / "prefs.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE;", nullptr, nullptr, nullptr),
        SQLITE_OK);

    std::string msg;
    auto p = Prefs::openSqlite(dir.str(), &msg);
    ASSERT_TRUE(p);
    EXPECT_NE(msg.find("another program"), std::string::npos) << msg;
    EXPECT_EQ(p->getInt("Vehicle0"), 1) << "reading goes on while the other program writes";
    for (int i = 0; i < 50; ++i) p->setInt(PrefKeys::join("Car", i, "SelectedColor"), i);
    EXPECT_EQ(p->status().health, Prefs::Health::Retrying);
    EXPECT_EQ(p->getInt("Car49SelectedColor"), 49);

    // Ends the transaction and with it the write lock. The fifty colours set meanwhile exist only
    // in the store's memory at this point.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // past the retry pause
    // One ordinary write after the pause is enough to trigger the retry, and the check below
    // expects the store to have caught up by the time it returns.
    p->setInt("Later", 7);
    EXPECT_EQ(p->status().health, Prefs::Health::Saving) << p->status().message;
    p.reset();

    p = Prefs::openSqlite(dir.str(), &msg);
    ASSERT_TRUE(p);
    EXPECT_EQ(msg, "");
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(p->getInt(PrefKeys::join("Car", i, "SelectedColor"), -1), i) << i;
    EXPECT_EQ(p->getInt("Later"), 7);
}

TEST(Prefs, SecondCopyPlaysWithoutSavingAndLeavesTheStoreAlone) {
    TempDir dir;
    auto first = Prefs::openSqlite(dir.str());
    ASSERT_TRUE(first);
    first->setFloat("TotalEarning", 700.0f);

    std::string msg;
    // The first store is deliberately still open, so this open has to settle for a copy that lives
    // in memory.
    auto second = Prefs::openSqlite(dir.str(), &msg);  // waits a moment for the first to close
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status().health, Prefs::Health::MemoryOnly);
    EXPECT_NE(msg.find("another program"), std::string::npos) << msg;
    second->setFloat("TotalEarning", 5.0f);
    EXPECT_EQ(second->getFloat("TotalEarning"), 5.0f);
    second.reset();
    // A store in use by someone else is not damaged. Moving it would pull the file away from under
    // the first copy.
    EXPECT_TRUE(setAsideFiles(dir.path).empty());

    // The first copy must still be able to save after the second has come and gone.
    first->setInt("Vehicle1", 1);
    first.reset();
    auto again = Prefs::openSqlite(dir.str(), &msg);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getFloat("TotalEarning"), 700.0f) << "the second copy wrote nothing";
    EXPECT_EQ(again->getInt("Vehicle1"), 1);
}

// A run killed before its first checkpoint leaves everything in the journal. Without the main
// file beside it, the open used to delete that journal.
TEST(Prefs, JournalWithoutItsStoreIsSetAsideAndRecovered) {
    struct Case {
        const char* name;
        bool emptyMain;  // zero-byte main file, else none at all
    } cases[] = {{"main file missing", false}, {"main file empty", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string journal;
        {
            auto p = Prefs::openSqlite(dir.str());
            ASSERT_TRUE(p);
            p->setFloat("TotalEarning", 1234.5f);
            p->setString("PlayerName", "Ana");
            for (int i = 0; i < 40; ++i) p->setInt(PrefKeys::vehicleOwnedKey(i), 1);
            // Read while the store is open, because SQLite normally moves the journal into the
            // main file and deletes it when the last connection closes.
            journal = readFile(dir.path / "prefs.sqlite-wal");
        }
        // Makes sure the journal really holds the writes. With an empty one the recovery checks
        // below would have nothing to recover.
        ASSERT_GT(journal.size(), 1000u);
        fs::remove(dir.path / "prefs.sqlite");
        if (c.emptyMain) writeFile(dir.path / "prefs.sqlite", "");
        // Puts the saved journal back without its database, giving the folder the state a killed
        // run could leave behind.
        writeFile(dir.path / "prefs.sqlite-wal", journal);

        std::string msg;
        auto p = Prefs::openSqlite(dir.str(), &msg);
        ASSERT_TRUE(p);
        EXPECT_NE(msg.find("set aside"), std::string::npos) << msg;
        EXPECT_NE(msg.find("recovered"), std::string::npos) << msg;
        std::vector<std::string> aside = setAsideFiles(dir.path);
        bool keptJournal = false;
        for (const std::string& n : aside)
            if (n.size() > 4 && n.substr(n.size() - 4) == "-wal") {
                keptJournal = readFile(dir.path / n) == journal;
            }
        EXPECT_TRUE(keptJournal) << "the journal is kept byte for byte";
        EXPECT_EQ(p->getFloat("TotalEarning"), 1234.5f);
        EXPECT_EQ(p->getString("PlayerName"), "Ana");
        // Car 39 was the last key written, so finding it shows that the journal was replayed to
        // its end and not only in part.
        EXPECT_EQ(p->getInt(PrefKeys::vehicleOwnedKey(39)), 1);
        p.reset();

        p = Prefs::openSqlite(dir.str(), &msg);  // and the recovery itself was saved
        ASSERT_TRUE(p);
        EXPECT_EQ(msg, "");
        EXPECT_EQ(p->getFloat("TotalEarning"), 1234.5f);
        EXPECT_EQ(p->getInt(PrefKeys::vehicleOwnedKey(39)), 1);
    }
}

TEST(Prefs, StandInStoreSaysItIsNotSaved) {
    auto p = Prefs::notSaved("cannot use /nowhere");
    EXPECT_EQ(p->status().health, Prefs::Health::MemoryOnly);
    EXPECT_EQ(p->status().message, "cannot use /nowhere");
    // A plain in-memory store reports Saving although it has no file, so health alone does not
    // tell whether a disk is behind it. The store from notSaved differs by carrying a warning.
    EXPECT_EQ(Prefs::inMemory()->status().health, Prefs::Health::Saving);
}

// ---------------------------------------------------------------------------------------------
// Key names.

TEST(PrefKeys, PatternsJoinPrefixDecimalAndSuffix) {
    using namespace PrefKeys;
    // The expected names are spelled out, not built, so a change in the joining code cannot alter
    // both sides at once. Car number 10 shows that numbers are written with all their digits and
    // no padding.
    struct {
        std::string built;
        const char* expected;
    } cases[] = {
        {vehicleOwnedKey(10), "Vehicle10"},
        {vehicleOwnedKey(0), "Vehicle0"},
        {upgradeKey(10, CurrentEngineLevel), "10CurrentEngineLevel"},
        {upgradeKey(3, CurrentTransmissionLevel), "3CurrentTransmissionLevel"},
        {carPartKey(3, SelectedSpoiler), "Car3SelectedSpoiler"},
        {carPartKey(10, SelectedColor), "Car10SelectedColor"},
        {carPartUnlockedKey(3, SpoilerUnlockedStatus, 2), "Car3SpoilerUnlockedStatus2"},
        {carPartUnlockedKey(10, NeonColorUnlockedStatus, 0), "Car10NeonColorUnlockedStatus0"},
        {getThisCarKey(7), "GetThisCar7"},
        {modeUnlockKey(2), "ModeUnlock2"},
        {ThreeTimeAdBuy, "3TimeAdBuy"},
        {VPC_Tutorial, "VPC-Tutorial"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(PrefKeys, ModeTableKeepsTheOddNames) {
    struct {
        int mode;
        // The names follow no single rule: mode 1 has no number here, and the cleared keys lag by
        // one, with LevelMode0Cleared belonging to mode 1. Making them regular would lose access
        // to progress saved under the old names.
        const char* levelIndex;
        const char* cleared;
        const char* blockCounter;
        const char* firstFlag;
        const char* thirdFlag;
        const char* scene;
    } cases[] = {
        {0, "selectedLevel0", "LevelModeCleared", "SaveLevelNumberBeginner", "BuyOne", "BuyThree",
         "Beginner"},
        {1, "selectedLevel", "LevelMode0Cleared", "SaveLevelNumber", "BuyOneAverage",
         "BuyThreeAverage", ""},
        {2, "selectedLevel2", "LevelMode1Cleared", "SaveLevelNumberExpert", "BuyOneExpert",
         "BuyThreeExpert", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const PrefKeys::ModeKeys* k = PrefKeys::modeKeys(c.mode);
        ASSERT_NE(k, nullptr);
        // The table holds C strings, so the text has to be compared. EXPECT_EQ would compare the
        // pointers.
        EXPECT_STREQ(k->levelIndex, c.levelIndex);
        EXPECT_STREQ(k->cleared, c.cleared);
        EXPECT_STREQ(k->blockCounter, c.blockCounter);
        EXPECT_STREQ(k->freeFlags[0], c.firstFlag);
        EXPECT_STREQ(k->freeFlags[2], c.thirdFlag);
        EXPECT_STREQ(k->scene, c.scene);
    }
    // Numbers just outside the table on both sides give a null pointer, so a caller with an
    // unchecked mode must test the result before using it.
    for (int other : {-1, 3, 4, 25}) EXPECT_EQ(PrefKeys::modeKeys(other), nullptr) << other;
}

}  // namespace
