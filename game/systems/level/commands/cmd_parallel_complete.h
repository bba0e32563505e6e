#pragma once

#include "game/systems/level/commands/cmd_parallel.h"

/// A parallel that finishes when all of its members have finished (an empty one on its first step).
class Level::CMD_Parallel_Complete : public Level::CMD_Parallel {
public:
    /// A parallel of every one of `commands`.
    explicit CMD_Parallel_Complete(CmdList commands);

protected:
    // See CMD_Parallel::_get_name
    const char* _get_name() const override { return "CMD_Parallel_Complete"; }
};
