#pragma once

#include <string>
#include <vector>

#include "game/systems/level/commands/cmd.h"

/// Runs its members side by side: every unfinished member is stepped with the same elapsed time, in list
/// order, also in the step that reaches the finish count, and the parallel finishes once at least the
/// finish count of members has finished. A count above the number of members never finishes; an empty
/// entry counts as finished at once.
class Level::CMD_Parallel : public Level::CMD {
public:
    /// A parallel of `commands` that finishes when `finish_count` of them have finished.
    explicit CMD_Parallel(CmdList commands, int finish_count = 1);

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

    /// How many members have finished since the start.
    int get_finished_count() const { return _finished_count; }

protected:
    /// The name that begins the debug text.
    virtual const char* _get_name() const { return "CMD_Parallel"; }

private:
    CmdList _commands;
    int _finish_count;
    std::vector<bool> _finished;  // by position in the list
    int _finished_count = 0;
    bool _running = false;
};
