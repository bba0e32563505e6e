/*
 * Builds the debug text from the threshold and the current counter.
 */
#include "game/systems/level/commands/cmd_wait_int.h"

#include "engine/core/str.h"

std::string Level::CMD_Wait_Int::_get_text(int /*indentation*/) const {
    return eng::str("CMD_Wait_Int (", _threshold, "): ", value);
}
