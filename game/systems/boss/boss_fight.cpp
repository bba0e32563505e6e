/*
 * Assembles boss fight commands from the general parallel, sequence and wait commands. Health is
 * held by weak reference and looked up when a callable runs, so a boss freed in mid-fight ends its
 * waits and empties its bar.
 */
#include "game/systems/boss/boss_fight.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/str.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_commands.h"

namespace boss_fight {

Level::CmdRef cmd_phase(Level::CmdRef end, Level::CmdList loops) {
    // Loops {a, b} become {end, a, b}. The 1 ends the parallel with its first finished member,
    // which is `end` as long as the loops repeat for ever.
    loops.insert(loops.begin(), std::move(end));
    return cmd_parallel(std::move(loops), 1);
}

Level::CmdRef cmd_loop(Level::CmdList steps) {
    return cmd_sequence(std::move(steps), -1);
}

bool health_below(const Health* health, float threshold) {
    // The comparison is strict: a fraction of 0.5 against a threshold of 0.5 keeps waiting.
    return !health || health->get_health_percentage() < threshold;
}

Level::CmdRef cmd_wait_health_below(Health* health, float threshold) {
    eng::Weak<Health> watched(health);
    return cmd_wait_callable(eng::Callable<eng::Variant()>(
        [watched, threshold] { return eng::Variant(health_below(watched.get(), threshold)); },
        eng::str("health below ", threshold)));
}

Level::CmdRef cmd_wait_health_dead(Health* health) {
    eng::Weak<Health> watched(health);
    return cmd_wait_callable(eng::Callable<eng::Variant()>(
        [watched] {
            const Health* h = watched.get();
            return eng::Variant(!h || !h->is_alive());
        },
        "health dead"));
}

eng::Callable<double()> life_getter(Health* health) {
    eng::Weak<Health> watched(health);
    return eng::Callable<double()>(
        [watched] {
            const Health* h = watched.get();
            return h ? double(h->get_health_percentage()) : 0.0;
        },
        "boss life");
}

}  // namespace boss_fight
