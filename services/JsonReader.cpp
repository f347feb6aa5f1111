/*
 * Reads a file, parses it as JSON under a depth limit and hands the document to a caller's check,
 * turning failures into one line of text. loadContent() goes through readText() to
 * loadContentText(), which calls parse() and then the check. During a parse, a callback keeps a
 * stack of open containers, from which the failing entry gets its name.
 */
#include "services/JsonReader.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

namespace json_reader {

namespace {

using nlohmann::json;

struct TooDeep {};

// Where the parser is, so a refusal can name the entry: one frame per open object or array.
struct Frame {
    bool array = false;
    std::size_t count = 0;  // elements of an array finished so far: the index being read
    std::string key;        // member of an object being read
};

// Joins the frames from the outermost in: key "a" in the root, an array with count 1 and key "b"
// in the object there give "a[1].b". An object whose key is still empty adds nothing, so a fault
// before the root's first member gives "document".
std::string entryOf(const std::vector<Frame>& frames) {
    std::string out;
    for (const Frame& f : frames) {
        if (f.array) {
            out += "[" + std::to_string(f.count) + "]";
        } else if (!f.key.empty()) {
            if (!out.empty()) out += '.';
            out += f.key;
        }
    }
    return out.empty() ? "document" : out;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the player needs the rest.
std::string plainMessage(const char* what) {
    std::string s = what;
    if (s.rfind("[json.exception.", 0) == 0) {
        auto end = s.find("] ");
        if (end != std::string::npos) s.erase(0, end + 2);
    }
    return s;
}

}  // namespace

bool parse(std::string_view text, json* out, std::string* why, int maxDepth) {
    std::vector<Frame> frames;
    auto track = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                // Tested before the push, so exactly maxDepth containers may be open: with 64, the
                // 65th start throws, before the deeper levels are built.
                if (static_cast<int>(frames.size()) >= maxDepth) throw TooDeep{};
                frames.push_back({event == json::parse_event_t::array_start, 0, {}});
                break;
            case json::parse_event_t::key:
                if (!frames.empty() && parsed.is_string())
                    frames.back().key = parsed.get_ref<const std::string&>();
                break;
            case json::parse_event_t::value:
                // Only finished elements count, so while the element at index 2 is being read the
                // count is 2, and a failure names [2].
                if (!frames.empty() && frames.back().array) ++frames.back().count;
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!frames.empty()) frames.pop_back();
                // A closed container inside an array was one of its elements; no value event comes
                // for it, so the parent's index moves on here.
                if (!frames.empty() && frames.back().array) ++frames.back().count;
                break;
        }
        return true;
    };
    std::string failure;
    try {
        json doc = json::parse(text.begin(), text.end(), track);
        *out = std::move(doc);
        return true;
    } catch (const TooDeep&) {
        failure =
            entryOf(frames) + ": nested more than " + std::to_string(maxDepth) + " levels deep";
    } catch (const json::parse_error& e) {
        failure = entryOf(frames) + ": not valid JSON (" + plainMessage(e.what()) + ")";
    } catch (const json::exception& e) {
        // A number such as 1e999 ends here, because nlohmann reports overflow as out_of_range.
        // This handler must stay after the one for parse_error, which it would also catch.
        failure = entryOf(frames) + ": " + plainMessage(e.what());
    } catch (const std::exception& e) {
        failure = entryOf(frames) + ": " + e.what();
    }
    if (why) *why = std::move(failure);
    return false;
}

bool acceptable(std::string_view text, int maxDepth) {
    json scratch;
    return parse(text, &scratch, nullptr, maxDepth);
}

bool readText(const std::string& path, std::string* text, std::string* why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // On Linux, opening a folder for reading can succeed and only the read fails, so folders are
    // ruled out first.
    if (fs::is_directory(path, ec)) {
        if (why) *why = "is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (why) *why = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    // read() turns a failing read into badbit instead of an exception.
    std::string all;
    char chunk[1 << 14];
    // The last, short read sets failbit yet still delivers bytes, so the loop goes by gcount and
    // not by the stream's state: 20000 bytes come as 16384, then 3616, then 0. An empty file
    // counts as read.
    while (in.read(chunk, sizeof chunk), in.gcount() > 0)
        all.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        if (why) *why = "cannot be read";
        return false;
    }
    *text = std::move(all);
    return true;
}

bool loadContentText(std::string_view text, const std::string& fileLabel, const ContentCheck& check,
                     std::string* error) {
    std::string why;
    json doc;
    if (!parse(text, &doc, &why)) {
        if (error) *error = fileLabel + ": " + why;
        return false;
    }
    try {
        // why is still empty here, so a check that returns false must fill it, or the message ends
        // after the file label.
        if (check(doc, &why)) return true;
    } catch (const std::exception& e) {
        why = "document: " + plainMessage(e.what());
    }
    if (error) *error = fileLabel + ": " + why;
    return false;
}

bool loadContent(const std::string& path, const ContentCheck& check, std::string* error) {
    std::string text, why;
    if (!readText(path, &text, &why)) {
        if (error) *error = path + ": document: " + why;
        return false;
    }
    return loadContentText(text, path, check, error);
}

}  // namespace json_reader
