/*
 * Checks that JSON which is malformed, nested too deeply or holds a number out of range is refused
 * with a message that starts at the entry at fault. The first test feeds text to parse and to its
 * yes-or-no companion, acceptable. The second goes through loadContent, which reads a file, parses
 * it and then runs the caller's own check, and which puts the file's path in front of whatever
 * went wrong.
 */
#include "services/JsonReader.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Gives depth arrays inside each other, so nested(2) is "[[]]"; the table can thus sit exactly on
// the limit and one past it.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonReader, RefusesWithTheEntryAtFault) {
    // mentions is a piece of the expected message, which reads as path, colon, reason. Indexes
    // count from zero: in [1, 2, 1e400] the number too large for a double is list[2]. Text cut off
    // after "[1, 2," is blamed on a[2], the element that should have come next. A fault at the top
    // level is reported against "document".
    struct Case {
        std::string text;
        bool ok;
        std::string mentions;
    } cases[] = {
        {R"({"a": [1, {"b": 2}]})", true, ""},
        {nested(json_reader::kMaxDepth), true, ""},
        {nested(json_reader::kMaxDepth + 1), false, "nested more than 64 levels deep"},
        {"{\"k\": " + nested(66'000) + "}", false, "k[0][0]"},
        {R"({"list": [1, 2, 1e400]})", false, "list[2]: number overflow parsing '1e400'"},
        {R"({"a": {"b": -1e999}})", false, "a.b: number overflow"},
        {R"({"a": [1, 2,)", false, "a[2]: not valid JSON (parse error at line 1"},
        {"", false, "document: not valid JSON"},
        {"\"\xff\"", false, "document: not valid JSON"},
    };
    for (const Case& c : cases) {
        // One row is over 132,000 characters long, so the trace shows just the start.
        SCOPED_TRACE(c.text.substr(0, 60));
        // A recognisable value rather than null, so that a refusal which clears or half fills the
        // output is noticed.
        nlohmann::json out = "untouched";
        std::string why;
        EXPECT_EQ(json_reader::parse(c.text, &out, &why), c.ok) << why;
        // Both entry points have to agree on every row, or a text judged acceptable could still
        // fail to parse.
        EXPECT_EQ(json_reader::acceptable(c.text), c.ok);
        if (c.ok) continue;
        EXPECT_NE(why.find(c.mentions), std::string::npos) << why;
        EXPECT_EQ(out, "untouched") << "a refused document changes nothing";
    }
}

class ContentFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the XXXXXX in place, so it needs a writable string and not a literal.
        std::string tmpl = (fs::temp_directory_path() / "parkline-json-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ContentFiles, EveryProblemNamesTheFileAndNothingThrows) {
    std::ofstream(dir / "good.json") << R"({"n": 3})";
    std::ofstream(dir / "huge.json") << R"({"n": 1e400})";
    // A folder with a content file's name must get its own message, not the one for a missing
    // file.
    fs::create_directory(dir / "folder.json");
    int seen = 0;
    auto check = [&seen](const nlohmann::json& doc, std::string* error) {
        ++seen;
        // The comma expression stores the message first and then returns false.
        if (doc.at("n").get<int>() != 3) return *error = "n: must be 3", false;
        return true;
    };
    // Stands for a check that trusts its document too much: loadContent has to catch the exception
    // and report it as an ordinary error.
    auto throwing = [](const nlohmann::json& doc, std::string*) {
        return doc.at("missing").get<std::string>().empty();  // at() throws on a missing key
    };
    struct Case {
        std::string file;
        json_reader::ContentCheck check;
        bool ok;
        std::string mentions;
    } cases[] = {
        {"good.json", check, true, ""},
        {"huge.json", check, false, "huge.json: n: number overflow parsing '1e400'"},
        {"folder.json", check, false, "folder.json: document: is a folder, not a file"},
        {"absent.json", check, false, "absent.json: document: cannot be read"},
        {"good.json", throwing, false, "good.json: document: key 'missing' not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_EQ(json_reader::loadContent((dir / c.file).string(), c.check, &error), c.ok);
        if (!c.ok) {
            // Joining the folder with the expected text builds "<folder>/huge.json: n: ...", so
            // the message must carry the full path and not just the file name.
            EXPECT_NE(error.find((dir / c.mentions).string()), std::string::npos) << error;
        }
    }
    // Four rows pass the counting check, but three of them fail before it is called; the throwing
    // check doesn't count.
    EXPECT_EQ(seen, 1) << "the check only sees documents that parse";
}

}  // namespace
