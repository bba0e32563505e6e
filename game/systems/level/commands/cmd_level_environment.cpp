/*
 * Hands a stored state name to the level environment through a static call, once per start; the
 * _set flag keeps further steps from setting it again until _prepare.
 */
#include "game/systems/level/commands/cmd_level_environment.h"

#include "engine/core/str.h"
#include "game/systems/environment/level_environment.h"

std::string Level::CMD_Level_Environment::_get_text(int /*indentation*/) const {
    return eng::str("CMD_Level_Environment (", _state, ")");
}

bool Level::CMD_Level_Environment::_cmd_process(double /*delta*/) {
    if (_set) return true;
    _set = true;
    LevelEnvironment::set_state(_state);
    return true;
}
