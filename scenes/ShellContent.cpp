/*
 * Reads the shell's JSON content into a ShellContent, rejecting a document at the first rule it
 * breaks with a message that names the offending key or list entry. The daily-reward and profile
 * loaders each hand json_reader::loadContent a lambda that checks the parsed document, gathers
 * values in local vectors and moves them into the output only once everything has passed.
 * loadShellContent runs these two, then the vehicle and garage loaders, on one local object and
 * stops at the first failure. The caller's object is therefore replaced as a whole or left as it
 * was.
 */
#include "scenes/ShellContent.hpp"

#include <nlohmann/json.hpp>

#include "services/JsonReader.hpp"

namespace {
using nlohmann::json;

// Always returns false, so a check can report and leave in a single return statement; a null error
// pointer just drops the message.
bool fail(std::string* error, const std::string& msg) {
    if (error) *error = msg;
    return false;
}

}  // namespace

bool loadDailyRewards(const std::string& path, ShellContent& out, std::string* error) {
    return json_reader::loadContent(
        path,
        [&out](const json& j, std::string* error) {
            if (!j.is_object()) return fail(error, "document: the top level must be an object");
            auto it = j.find("days");
            if (it == j.end() || !it->is_array() || it->empty())
                return fail(error, "\"days\" must be a non-empty list");
            std::vector<int> prizes;
            for (size_t i = 0; i < it->size(); ++i) {
                const json& d = (*it)[i];
                std::string where = "days[" + std::to_string(i) + "]";
                if (!d.is_object()) return fail(error, where + ": must be an object");
                auto a = d.find("amount");
                if (a == d.end() || !a->is_number_integer())
                    return fail(error, where + ": \"amount\" must be a whole number");
                // Read wide and range-checked before the narrowing to int below: 3000000000 is
                // refused here instead of being squeezed into an int, while the limit itself fits
                // in 32 bits.
                long long v = a->get<long long>();
                if (v < 0 || v > 1000000000)
                    return fail(error, where + ": \"amount\" must be 0 to 1000000000");
                // "day" is optional, since position alone decides the order. When present it must
                // be the index plus one, so the entry at index 2 may only say 3, and a gap or
                // swapped entries are rejected.
                if (auto day = d.find("day");
                    day != d.end() && (!day->is_number_integer() ||
                                       day->get<long long>() != static_cast<long long>(i) + 1))
                    return fail(error, where + ": \"day\" must be " + std::to_string(i + 1));
                prizes.push_back(static_cast<int>(v));
            }
            out.dailyPrizes = std::move(prizes);
            return true;
        },
        error);
}

bool loadProfileContent(const std::string& path, ShellContent& out, std::string* error) {
    return json_reader::loadContent(
        path,
        [&out](const json& j, std::string* error) {
            if (!j.is_object()) return fail(error, "document: the top level must be an object");
            auto av = j.find("avatars");
            if (av == j.end() || !av->is_array())
                return fail(error, "\"avatars\" must be a list of picture names");
            std::vector<std::string> avatars;
            for (size_t i = 0; i < av->size(); ++i) {
                const json& a = (*av)[i];
                if (!a.is_string() || a.get<std::string>().empty())
                    return fail(error,
                                "avatars[" + std::to_string(i) + "]: must be a picture name");
                avatars.push_back(a.get<std::string>());
            }
            // Counted after the loop, so a malformed entry is reported ahead of a short list. An
            // empty array gets past the earlier check and is judged here.
            if (static_cast<int>(avatars.size()) < kMinAvatars)
                return fail(error, "\"avatars\" needs at least " + std::to_string(kMinAvatars) +
                                       " entries, has " + std::to_string(avatars.size()));
            auto fl = j.find("flags");
            if (fl == j.end() || !fl->is_array() || fl->empty())
                return fail(error, "\"flags\" must be a non-empty list");
            // Parallel lists: both grow once per flag, so index i in one belongs to index i in the
            // other. Keep the two push_backs together.
            std::vector<std::string> names, sprites;
            for (size_t i = 0; i < fl->size(); ++i) {
                const json& f = (*fl)[i];
                std::string where = "flags[" + std::to_string(i) + "]";
                if (!f.is_object()) return fail(error, where + ": must be an object");
                auto c = f.find("country");
                auto s = f.find("sprite");
                if (c == f.end() || !c->is_string() || c->get<std::string>().empty())
                    return fail(error, where + ": \"country\" must be a name");
                // Must follow the country check, because this message dereferences c to quote the
                // country.
                if (s == f.end() || !s->is_string() || s->get<std::string>().empty())
                    return fail(error, where + " (\"" + c->get<std::string>() +
                                           "\"): \"sprite\" must be a picture name");
                names.push_back(c->get<std::string>());
                sprites.push_back(s->get<std::string>());
            }
            // Nothing is stored until avatars and flags have both passed, so a bad flag cannot
            // leave new avatars beside old countries.
            out.avatars = std::move(avatars);
            out.countryNames = std::move(names);
            out.flagSprites = std::move(sprites);
            return true;
        },
        error);
}

bool loadShellContent(const std::string& contentDir, ShellContent& out, std::string* error) {
    ShellContent c;
    if (!loadDailyRewards(contentDir + "/daily_rewards.json", c, error)) return false;
    if (!loadProfileContent(contentDir + "/profile.json", c, error)) return false;
    if (!loadVehicleCatalog(contentDir + "/vehicles.json", &c.vehicles, error)) return false;
    // The garage loader takes its message string by reference, not as a pointer that may be null,
    // so a local receives it and is copied out only if the caller asked.
    std::string why;
    if (!loadGarageCatalogue(contentDir, c.garage, why)) {
        if (error) *error = why;
        return false;
    }
    // Reached only when all four loads succeeded; earlier contents of out are overwritten, not
    // merged.
    out = std::move(c);
    return true;
}
