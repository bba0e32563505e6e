/*
 * Gives commands their default behaviour, a step that finishes at once, along with the text
 * helpers that composites use to print their members as an indented tree.
 */
#include "game/systems/level/commands/cmd.h"

#include <memory>

#include "engine/core/str.h"
#include "game/systems/level/commands/cmd_wait_callable.h"
#include "game/systems/utils/log_utils.h"

Level::CmdRef Level::CMD::Nop() {
    return std::make_shared<CMD>();
}

Level::CmdRef Level::CMD::NopEternally() {
    // Waits on a condition that answers false every time it is asked.
    return std::make_shared<CMD_Wait_Callable>(eng::Callable<eng::Variant()>([] { return false; }, "false"));
}

std::string Level::CMD::_get_text(int /*indentation*/) const {
    return "-- empty cmd nop --";
}

bool Level::CMD::_cmd_process(double /*delta*/) {
    return true;
}

std::string Level::CMD::_ident(int indentation) {
    // A negative indentation gives an empty string; converted directly to an unsigned size it
    // would become a huge length.
    return std::string(indentation > 0 ? std::size_t(indentation) : 0, ' ');
}

std::string Level::CMD::_member_line(const CMD* member, int indentation, bool running) {
    // The extra 3 is the width of the "-> " marker, so nested lines start under their parent's
    // text: a member at indentation 3 passes 6 on.
    return eng::str("\n", _ident(indentation), running ? "-> " : "   ",
                    member ? member->_get_text(indentation + 3) : std::string("null"));
}

void Level::CMD::_report_invalid(const std::string& method) {
    LogUtils::log_error(eng::str("Callable ", method, " is not valid!"));
}
