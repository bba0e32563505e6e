/*
 * Chooses between two commands with a condition asked once. The first step asks it and steps the
 * chosen command right away with the same delta; later steps go straight to that command. The
 * _tested flag tells whether _choice holds a valid answer, both for stepping and for the debug
 * text.
 */
#include "game/systems/level/commands/cmd_branch.h"

#include <utility>

#include "engine/core/str.h"

Level::CMD_Branch::CMD_Branch(eng::Callable<bool()> condition, CmdRef if_true, CmdRef if_false)
    : _condition(std::move(condition)), _if_true(std::move(if_true)), _if_false(std::move(if_false)) {}

std::string Level::CMD_Branch::_get_text(int indentation) const {
    const std::string ident = _ident(indentation);
    std::string text = eng::str("CMD_Branch:\n", ident, "IF: ", _condition.get_method());
    // The answer and the "-> " marker appear only once the condition has been asked, since _choice
    // may still hold the previous run's value.
    if (_tested) text += eng::str(",", _choice);
    auto branch_line = [&](const char* label, const CmdRef& command, bool chosen) {
        text += eng::str("\n", ident, _tested && chosen ? "-> " : "", label,
                         command ? command->_get_text(indentation + 3) : std::string("null"));
    };
    branch_line("TRUE: ", _if_true, _choice);
    branch_line("FALSE: ", _if_false, !_choice);
    return text;
}

void Level::CMD_Branch::_prepare() {
    // The choice is not known yet, so both sides are reset.
    if (_if_true) _if_true->_prepare();
    if (_if_false) _if_false->_prepare();
    _tested = false;
}

bool Level::CMD_Branch::_cmd_process(double delta) {
    if (!_tested) {
        if (!_condition.is_valid()) {
            _report_invalid(_condition.get_method());
            return true;
        }
        _choice = _condition.call();
        _tested = true;
    }
    // An empty chosen side finishes the branch in this same step.
    const CmdRef& chosen = _choice ? _if_true : _if_false;
    return !chosen || chosen->_cmd_process(delta);
}
