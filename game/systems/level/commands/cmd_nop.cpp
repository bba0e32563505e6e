/*
 * Supplies only a debug text; finishing at once comes from the base step.
 */
#include "game/systems/level/commands/cmd_nop.h"

std::string Level::CMD_Nop::_get_text(int /*indentation*/) const {
    return "<<NOP>>";
}
