/*
 * Asks a callable for the duration at each start and leaves the counting to the base wait.
 */
#include "game/systems/level/commands/cmd_wait_seconds_dynamic.h"

#include <utility>

#include "engine/core/str.h"

// The base's 0 s only stands in until _prepare sets a duration.
Level::CMD_Wait_Seconds_Dynamic::CMD_Wait_Seconds_Dynamic(eng::Callable<double()> duration,
                                                          eng::Callable<void(double)> progress)
    : CMD_Wait_Seconds(0.0, std::move(progress)), _duration_callable(std::move(duration)) {}

std::string Level::CMD_Wait_Seconds_Dynamic::_get_text(int /*indentation*/) const {
    return eng::str("CMD_Wait_Seconds_Dynamic (", _duration_callable.get_method(), "() -> ", get_duration(),
                    "): ", get_elapsed());
}

void Level::CMD_Wait_Seconds_Dynamic::_prepare() {
    _duration_known = _duration_callable.is_valid();
    if (_duration_known) set_duration(_duration_callable.call());
    // Resets the elapsed time, which the override would otherwise leave from the last run.
    CMD_Wait_Seconds::_prepare();
}

bool Level::CMD_Wait_Seconds_Dynamic::_cmd_process(double delta) {
    // Decided in _prepare, so a callable that becomes invalid later does not disturb a wait
    // already under way.
    if (!_duration_known) {
        _report_invalid(_duration_callable.get_method());
        return true;
    }
    return CMD_Wait_Seconds::_cmd_process(delta);
}
