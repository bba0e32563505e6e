#pragma once

#include "game/systems/level/commands/cmd.h"

/// Runs one member picked at random when it starts, each with the same chance (the game's shared
/// generator); finishes with it. An empty list finishes on its first step.
class Level::CMD_Selector_Random : public Level::CMD {
public:
    /// A choice among `commands`.
    explicit CMD_Selector_Random(CmdList commands);

    // See CMD::_prepare
    void _prepare() override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

    /// The member picked at the start, or null.
    CMD* get_picked() const { return _picked; }

private:
    CmdList _commands;
    CMD* _picked = nullptr;  // held by `_commands`
};
