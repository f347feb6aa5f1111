#pragma once
// The one way the game reads JSON it did not write itself: content files, settings.json and the
// remote configuration document. Nothing here throws. A document is refused as a whole, with a
// line naming the entry at fault ("gameEarning[0].threeStarEarning: number overflow ..."), when
// it does not parse, holds a number no double can carry, or nests deeper than the game's own
// documents ever do (turning a value back into text recurses once per level, so a document
// nested tens of thousands deep would otherwise take the stack down).
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace json_reader {

// Deeper than any document the game ships or fetches, far below what the stack can bear.
inline constexpr int kMaxDepth = 64;

// Parses text into *out. On failure returns false and sets *why to "<entry>: <what>", the entry
// being "document" when the fault is not inside one value; *out is left untouched.
bool parse(std::string_view text, nlohmann::json* out, std::string* why, int maxDepth = kMaxDepth);

// True when text would pass parse().
bool acceptable(std::string_view text, int maxDepth = kMaxDepth);

// Reads a whole regular file. False with *why ("cannot be read: ...", "is a folder, not a file")
// when it is missing, a folder or unreadable.
bool readText(const std::string& path, std::string* text, std::string* why);

// A content loader's body: checks the parsed document and fills what it loads. It returns false
// with *error set to "<entry>: <what>" (without the file) when the data is wrong.
using ContentCheck = std::function<bool(const nlohmann::json& doc, std::string* error)>;

// The refusing path of every content loader: reads path, parses it and runs check. Any problem,
// a stray exception from the check included, ends in false with *error set to
// "<path>: <entry>: <what>". Nothing of a refused file is used.
bool loadContent(const std::string& path, const ContentCheck& check, std::string* error);

// The same on text already in memory; fileLabel stands in for the path in the message.
bool loadContentText(std::string_view text, const std::string& fileLabel, const ContentCheck& check,
                     std::string* error);

}  // namespace json_reader
