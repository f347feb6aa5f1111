/*
 * Runs the plain calls first, then looks up each bound operation by name at the moment it fires,
 * so a binding needs its component only then.
 */
#include "game/ui/UiActions.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

void UiActions::run(const char* who) const {
    // Copies: an action may change this very list or end the scene.
    auto fns = calls;
    auto ops = boundOps;
    for (auto& f : fns) f();
    for (const std::string& binding : ops) {
        std::string target = binding, arg;
        // Only the first space splits: "GamePlayManager.SelectLevel 3" gives the argument "3", and
        // later spaces stay in the argument.
        if (auto sp = binding.find(' '); sp != std::string::npos) {
            target = binding.substr(0, sp);
            arg = binding.substr(sp + 1);
        }
        auto dot = target.find('.');
        Component* c = dot == std::string::npos ? nullptr : rt().resolve(target.substr(0, dot));
        // A binding without a dot ends here too.
        if (!c) {
            spdlog::warn("[ui] {}: nothing live for {}", who, binding);
            continue;
        }
        Describe d = describeOf(*c);
        const Describe::Op* op = d.findOp(target.substr(dot + 1));
        if (!op || !callOp(*op, arg)) spdlog::warn("[ui] {}: {} cannot be called", who, binding);
    }
}
