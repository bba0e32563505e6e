#pragma once

#include <string>

#include "game/systems/level/commands/cmd.h"

/// A command that does nothing and finishes on its first step.
class Level::CMD_Nop : public Level::CMD {
public:
    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
};
