/*
 * Turns the active children's commands into one command, choosing the kind of parallel by
 * `complete` and settling the empty case before a race is built.
 */
#include "game/systems/level/level_snippet_parallel.h"

#include "engine/core/str.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/utils/log_utils.h"

Level::CmdRef Level_Snippet_Parallel::cmd(Level* level) {
    Level::CmdList commands = get_commands(level);
    if (complete) return cmd_parallel_complete(std::move(commands));
    if (commands.empty()) {
        // Waiting for the first of no members would never end.
        LogUtils::log_error(eng::str("[SNIPPET] ", get_name(), " runs in parallel without an active child"));
        return cmd_nop();
    }
    // The 1 is how many members must finish.
    return cmd_parallel(std::move(commands), 1);
}
