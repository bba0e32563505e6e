/*
 * Repeats a list of commands for as long as a condition holds, keeping its place in the pass
 * between steps.
 */
#include "game/systems/level/commands/cmd_repeat_while.h"

#include <utility>

#include "engine/core/str.h"

Level::CMD_Repeat_While::CMD_Repeat_While(eng::Callable<bool()> condition, CmdList commands,
                                          bool break_between_commands)
    : _condition(std::move(condition)),
      _commands(std::move(commands)),
      _break_between_commands(break_between_commands) {}

std::string Level::CMD_Repeat_While::_get_text(int indentation) const {
    std::string text = eng::str("CMD_While (While ", _condition.get_method(), "):");
    for (const CmdRef& command : _commands)
        text += _member_line(command.get(), indentation, _current && command.get() == _current);
    return text;
}

void Level::CMD_Repeat_While::_prepare() {
    _next = 0;
    _current = nullptr;
}

bool Level::CMD_Repeat_While::holds() const {
    if (_condition.is_valid()) return _condition.call();
    _report_invalid(_condition.get_method());
    return false;
}

bool Level::CMD_Repeat_While::_cmd_process(double delta) {
    if (!holds()) return true;
    while (!_current || _current->_cmd_process(delta)) {
        // On a step that begins a pass the condition is therefore asked twice, here and above.
        if (_break_between_commands && !holds()) return true;
        // The step's time went to the member that was running; the ones started after it get 0 s.
        delta = 0.0;
        _current = nullptr;
        while (_next < _commands.size() && !_current) _current = _commands[_next++].get();
        if (_current) {
            _current->_prepare();
            continue;
        }
        // The pass is over. Leaving the loop here keeps an empty list, or members that all finish
        // at once, from spinning for ever within one step.
        _next = 0;
        break;
    }
    return false;
}
