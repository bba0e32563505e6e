/*
 * On entering the tree a node is judged by its world z: the distance test gives a verdict, invert
 * flips it, and a node that fails is queued for deletion.
 */
#include "game/systems/variators/variator_over_position.h"

#include <cmath>

#include "engine/core/log.h"

void VariatorOverPosition::_enter_tree() {
    const float z = get_global_position().z;
    const float dif = std::abs(z - expected_position);
    const bool within = dif <= max_distance;
    if (debug) eng::print(eng::str("[VARIATOR] pos: ", z, ", z dif: ", dif, ", within range: ", within));
    bool keep;
    if (!repeat) {
        keep = within && z < expected_position;
    } else if (expected_position == 0.0f) {
        // A period of zero repeats nothing: only the tolerance around the position counts.
        keep = within;
    } else {
        // With the defaults 10 and 6, z = -12 gives dif 22 and remainder 2, so it passes; z = -17
        // gives remainder 7 and fails.
        keep = within || std::fmod(dif, expected_position) < max_distance;
    }
    if (invert) keep = !keep;
    if (!keep) queue_free();
}
