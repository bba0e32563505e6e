#pragma once

#include <string>

#include "game/systems/level/commands/cmd.h"

/// Waits until other code has raised its counter to the threshold.
class Level::CMD_Wait_Int : public Level::CMD {
public:
    /// A wait for `threshold` raises of `value`.
    explicit CMD_Wait_Int(int threshold = 1) : _threshold(threshold) {}

    /// The counter, 0 at every start; raised by whoever the command waits on.
    int value = 0;

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override { value = 0; }
    // See CMD::_cmd_process
    bool _cmd_process(double /*delta*/) override { return value >= _threshold; }

private:
    int _threshold;
};
