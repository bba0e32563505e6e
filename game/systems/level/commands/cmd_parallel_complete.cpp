/*
 * Builds a parallel that waits for as many finishes as it has members.
 */
#include "game/systems/level/commands/cmd_parallel_complete.h"

Level::CMD_Parallel_Complete::CMD_Parallel_Complete(CmdList commands)
    : CMD_Parallel(commands, int(commands.size())) {}
