#pragma once

#include <string>

#include "engine/core/callable.h"
#include "game/systems/level/commands/cmd.h"

/// A command run by a function of the elapsed seconds, called on every step until it answers true. A
/// function that cannot be called is reported and the command finishes.
class Level::CMD_Process : public Level::CMD {
public:
    /// A command stepped by `function`.
    explicit CMD_Process(eng::Callable<bool(double)> function);

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    eng::Callable<bool(double)> _function;
};
