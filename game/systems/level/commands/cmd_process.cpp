/*
 * Steps a caller's function and passes its answer on as the command's own.
 */
#include "game/systems/level/commands/cmd_process.h"

#include <utility>

#include "engine/core/str.h"

Level::CMD_Process::CMD_Process(eng::Callable<bool(double)> function) : _function(std::move(function)) {}

std::string Level::CMD_Process::_get_text(int /*indentation*/) const {
    return eng::str("CMD_Process '", _function.get_method(), "'...");
}

bool Level::CMD_Process::_cmd_process(double delta) {
    // Checked on every step, so a function that stops being callable midway also ends the command.
    if (!_function.is_valid()) {
        _report_invalid(_function.get_method());
        return true;
    }
    return _function.call(delta);
}
