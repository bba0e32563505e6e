/*
 * Steps several commands within one frame and counts those that have finished. The _finished flags
 * run parallel to _commands by position, and _finished_count is the number of flags set; _prepare
 * resets both together.
 */
#include "game/systems/level/commands/cmd_parallel.h"

#include <algorithm>
#include <utility>

#include "engine/core/str.h"

// _finished takes its size from the member _commands, which is declared and so initialised
// earlier; the parameter has been moved from by then.
Level::CMD_Parallel::CMD_Parallel(CmdList commands, int finish_count)
    : _commands(std::move(commands)), _finish_count(finish_count), _finished(_commands.size(), false) {}

std::string Level::CMD_Parallel::_get_text(int indentation) const {
    std::string text = eng::str(_get_name(), ": (", _finished_count, " of ", _finish_count, " complete)");
    for (std::size_t i = 0; i < _commands.size(); ++i)
        text += _member_line(_commands[i].get(), indentation, _running && !_finished[i]);
    return text;
}

void Level::CMD_Parallel::_prepare() {
    for (const CmdRef& command : _commands)
        if (command) command->_prepare();
    std::fill(_finished.begin(), _finished.end(), false);
    _finished_count = 0;
    _running = true;
}

bool Level::CMD_Parallel::_cmd_process(double delta) {
    for (std::size_t i = 0; i < _commands.size(); ++i) {
        // A finished member must not be stepped again before its next _prepare.
        if (_finished[i]) continue;
        if (!_commands[i] || _commands[i]->_cmd_process(delta)) {
            _finished[i] = true;
            ++_finished_count;
        }
    }
    // Several members can finish in one step, so the count may pass the target: with a finish
    // count of 1 and two finishing together it is 2. A finish count of 0 is met on the first step,
    // after each member has been stepped once.
    const bool done = _finished_count >= _finish_count;
    _running = !done;
    return done;
}
