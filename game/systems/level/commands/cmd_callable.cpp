/*
 * Calls a stored function at most once per start; steps after that only answer true until _prepare
 * clears the flag.
 */
#include "game/systems/level/commands/cmd_callable.h"

#include <utility>

#include "engine/core/str.h"

Level::CMD_Callable::CMD_Callable(eng::Callable<void()> callable) : _callable(std::move(callable)) {}

std::string Level::CMD_Callable::_get_text(int /*indentation*/) const {
    return eng::str("CMD_Callable (", _callable.get_method(), ")");
}

bool Level::CMD_Callable::_cmd_process(double /*delta*/) {
    if (_called) return true;
    // Set before the call, so a step made from within the called function does not call it again.
    _called = true;
    if (_callable.is_valid()) _callable.call();
    return true;
}
