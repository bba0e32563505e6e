/*
 * Shuffles list positions, not the commands, whenever the base refills a pass.
 */
#include "game/systems/level/commands/cmd_sequence_random.h"

#include "engine/core/random.h"

void Level::CMD_Sequence_Random::_order_pass(std::vector<std::uint32_t>& order) {
    eng::shuffle(order);
}
