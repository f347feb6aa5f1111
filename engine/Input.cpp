/*
 * Looks up a key by its script name in a fixed table, where several names may share one key, as
 * "w" and "up" do.
 */
#include "engine/Input.hpp"

bool keyFromName(const std::string& n, Key& out) {
    static const struct {
        const char* name;
        Key key;
    } table[] = {
        {"up", Key::Up},       {"w", Key::Up},          {"down", Key::Down},   {"s", Key::Down},
        {"left", Key::Left},   {"a", Key::Left},        {"right", Key::Right}, {"d", Key::Right},
        {"space", Key::Space}, {"q", Key::Q},           {"e", Key::E},         {"i", Key::I},
        {"b", Key::B},         {"escape", Key::Escape}, {"enter", Key::Enter}, {"f1", Key::F1},
        {"h", Key::H},         {"n", Key::N},
    };
    // Matching is case-sensitive, and out stays untouched when nothing matches.
    for (auto& e : table)
        if (n == e.name) {
            out = e.key;
            return true;
        }
    return false;
}
