#pragma once

#include <string>

#include "game/systems/level/commands/cmd.h"

/// A command that never finishes: a member that keeps a parallel running until another member ends it.
class Level::CMD_Wait_Forever : public Level::CMD {
public:
    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;
};
