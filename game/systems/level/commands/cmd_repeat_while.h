#pragma once

#include <cstddef>
#include <string>

#include "engine/core/callable.h"
#include "game/systems/level/commands/cmd.h"

/// Runs its members in passes like an endless sequence while a condition holds. The condition is asked
/// at the start of every step (false finishes, abandoning the running member) and, with break between
/// commands, also each time a member finishes and before each pass's first member. A condition that
/// cannot be called is reported and the command finishes.
class Level::CMD_Repeat_While : public Level::CMD {
public:
    /// Repeats `commands` while `condition` answers true.
    CMD_Repeat_While(eng::Callable<bool()> condition, CmdList commands, bool break_between_commands = false);

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    // The condition's answer; an uncallable one is reported and ends the loop.
    bool holds() const;

    eng::Callable<bool()> _condition;
    CmdList _commands;
    bool _break_between_commands;
    std::size_t _next = 0;    // the next position of the pass to take
    CMD* _current = nullptr;  // held by `_commands`
};
