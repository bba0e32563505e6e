/*
 * Chains the active children's commands into a single sequence command.
 */
#include "game/systems/level/level_snippet_sequence.h"

#include "game/systems/level/level_commands.h"

Level::CmdRef Level_Snippet_Sequence::cmd(Level* level) {
    return cmd_sequence(get_commands(level));
}
