#pragma once

#include <cstdint>
#include <vector>

#include "game/systems/level/commands/cmd_sequence.h"

/// A sequence whose every pass runs its members in a new shuffled order (the game's shared generator).
class Level::CMD_Sequence_Random : public Level::CMD_Sequence {
public:
    using CMD_Sequence::CMD_Sequence;

protected:
    // See CMD_Sequence::_get_name
    const char* _get_name() const override { return "CMD_Sequence RANDOM"; }
    // See CMD_Sequence::_order_pass
    void _order_pass(std::vector<std::uint32_t>& order) override;
};
