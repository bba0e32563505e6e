/*
 * Answers false on every step, so a queue or sequence never gets past it.
 */
#include "game/systems/level/commands/cmd_wait_forever.h"

std::string Level::CMD_Wait_Forever::_get_text(int /*indentation*/) const {
    return "<<FOREVER>>";
}

bool Level::CMD_Wait_Forever::_cmd_process(double /*delta*/) {
    return false;
}
