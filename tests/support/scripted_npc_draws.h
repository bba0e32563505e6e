#pragma once

#include <cstdint>
#include <deque>

#include "game/elements/npc/npc_draws.h"

// Replaces the crowd's random draws while it lives. Each draw takes the next scripted value of its kind:
// `ints` for integers, `shares` for floats (a share of the way from the lower bound to the upper), `picks`
// for integers in a range (clamped to it). An empty script gives 1 (divisible by neither 3 nor 5: the
// character stands and keeps quiet), a share of 0 and the lower bound.
struct ScriptedNPCDraws {
    std::deque<std::uint32_t> ints;
    std::deque<float> shares;
    std::deque<std::int64_t> picks;

    ScriptedNPCDraws() : _saved(NPCDraws::current()) {
        NPCDraws::current() = {
            [this] { return next(ints, 1u); },
            [this](float from, float to) { return from + next(shares, 0.0f) * (to - from); },
            [this](std::int64_t from, std::int64_t to) {
                const std::int64_t pick = next(picks, from);
                return pick < from ? from : pick > to ? to : pick;
            }};
    }
    ~ScriptedNPCDraws() { NPCDraws::current() = _saved; }
    ScriptedNPCDraws(const ScriptedNPCDraws&) = delete;
    ScriptedNPCDraws& operator=(const ScriptedNPCDraws&) = delete;

private:
    template <class T>
    static T next(std::deque<T>& script, T otherwise) {
        if (script.empty()) return otherwise;
        const T value = script.front();
        script.pop_front();
        return value;
    }

    NPCDraws _saved;
};
