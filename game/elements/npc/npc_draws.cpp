/*
 * Holds one program-wide set of random draws, which starts as the shared generator and stays
 * replaced once a caller assigns to it.
 */
#include "game/elements/npc/npc_draws.h"

#include "engine/core/random.h"

NPCDraws& NPCDraws::current() {
    static NPCDraws draws = shared();
    return draws;
}

NPCDraws NPCDraws::shared() {
    return {[] { return eng::randi(); }, [](float from, float to) { return eng::randf_range(from, to); },
            [](std::int64_t from, std::int64_t to) { return eng::randi_range(from, to); }};
}
