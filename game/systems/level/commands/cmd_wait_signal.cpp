/*
 * Turns an emission noted by the waiter into a finished step, and stops listening on destruction.
 */
#include "game/systems/level/commands/cmd_wait_signal.h"

#include "engine/core/str.h"
#include "game/systems/utils/log_utils.h"

Level::CMD_Wait_Signal::~CMD_Wait_Signal() {
    // Stopping uses a reference to the signal, which must not be touched once the signal has died.
    if (!_signal_gone) _stop_listening();
}

std::string Level::CMD_Wait_Signal::_get_text(int /*indentation*/) const {
    return eng::str("CMD_Wait_Signal (", _name, ", emitted: ", _emitted, ")");
}

bool Level::CMD_Wait_Signal::_cmd_process(double /*delta*/) {
    // Checked first, so an emission just before the owner went still counts.
    if (_emitted) return true;
    if (source_gone()) {
        LogUtils::log_error(eng::str("CMD_Wait_Signal (", _name, "): the signal's owner is gone"));
        return true;
    }
    return false;
}
