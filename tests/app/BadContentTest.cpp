// Damaged content files stop the boot with a line naming the file and the entry; the program
// itself lives on (no exception leaves the loaders).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/GameHost.hpp"

namespace fs = std::filesystem;

namespace {

// Reads the file in one go through stream iterators. A file that fails to open gives an empty
// string, so a search in it finds nothing.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GameHost, DamagedContentIsRefusedWithoutACrash) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        std::string mentions;
    } cases[] = {
        {"a folder where the vehicle list should be",
         [](const fs::path& dir) {
             // The file goes first: create_directory cannot make a folder where a file of that
             // name stands.
             fs::remove(dir / "vehicles.json");
             fs::create_directory(dir / "vehicles.json");
         },
         "vehicles.json: document: is a folder, not a file"},
        {"a number too large for a double in the earning table",
         [](const fs::path& dir) {
             std::string text = slurp(dir / "earnings.json");
             auto at = text.find("\"threeStarEarning\"");
             ASSERT_NE(at, std::string::npos);
             auto colon = text.find(':', at);
             auto end = text.find_first_of(",}", colon);
             // Swaps only the value between the colon and the next comma or brace, so ": 500,"
             // would become ": 1e400,". The text stays well-formed JSON, but a double ends near
             // 1.8e308.
             text.replace(colon + 1, end - colon - 1, " 1e400");
             std::ofstream(dir / "earnings.json", std::ios::trunc) << text;
         },
         "earnings.json: gameEarning[0].threeStarEarning: number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string tmpl = (fs::temp_directory_path() / "parkline-content-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in tmpl, so it needs a writable string. Each
        // case then damages its own copy of the content.
        fs::path dir = mkdtemp(tmpl.data());
        fs::copy(fs::path(PARKLINE_SOURCE_DIR) / "content", dir, fs::copy_options::recursive);
        c.damage(dir);
        HostOptions o;
        o.contentDir = dir.string();
        GameHost host(o);
        ASSERT_TRUE(host.freshProfile());
        EXPECT_FALSE(host.boot("Splash New"));
        // The expected text starts with the file's name, so joining it to dir gives the full path
        // followed by the rest of the message.
        EXPECT_NE(host.lastError().find((dir / c.mentions).string()), std::string::npos)
            << host.lastError();
        fs::remove_all(dir);
    }
}

}  // namespace
