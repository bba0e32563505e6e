#pragma once

#include <string>
#include <utility>

#include "game/systems/level/commands/cmd.h"

/// Sets a state of the main level environment on its first step after each start, and finishes.
class Level::CMD_Level_Environment : public Level::CMD {
public:
    /// A command that sets the environment state `state` ("boss", "final_boss", ...).
    explicit CMD_Level_Environment(std::string state) : _state(std::move(state)) {}

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override { _set = false; }
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    std::string _state;
    bool _set = false;
};
