#pragma once

#include <string>

#include "engine/core/callable.h"
#include "game/systems/level/commands/cmd.h"

/// Runs one of two commands: the condition is asked once, on the first step, and the choice holds until
/// the branch is prepared again. Both commands are prepared when the branch starts. A condition that
/// cannot be called is reported and the branch finishes without running either.
class Level::CMD_Branch : public Level::CMD {
public:
    /// A branch on `condition` between `if_true` and `if_false` (either may be empty: nothing to run).
    CMD_Branch(eng::Callable<bool()> condition, CmdRef if_true, CmdRef if_false);

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    eng::Callable<bool()> _condition;
    CmdRef _if_true;
    CmdRef _if_false;
    bool _tested = false;
    bool _choice = false;
};
