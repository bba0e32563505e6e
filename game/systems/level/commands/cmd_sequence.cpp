/*
 * Runs a list of commands through a separate list of positions, which refill rebuilds for each
 * pass and a subclass may reorder.
 */
#include "game/systems/level/commands/cmd_sequence.h"

#include <utility>

#include "engine/core/str.h"

Level::CMD_Sequence::CMD_Sequence(CmdList commands, int extra_repeats)
    : _commands(std::move(commands)), _extra_repeats(extra_repeats) {
    _order.reserve(_commands.size());
}

std::string Level::CMD_Sequence::_get_text(int indentation) const {
    std::string text = eng::str(_get_name(), " (Repeats: ", _passes, " of ",
                                _extra_repeats < 0 ? std::string("inf") : eng::str(_extra_repeats + 1), "):");
    for (const CmdRef& command : _commands)
        text += _member_line(command.get(), indentation, _current && command.get() == _current);
    return text;
}

void Level::CMD_Sequence::_prepare() {
    _passes = 0;
    _current = nullptr;
    refill();
}

void Level::CMD_Sequence::refill() {
    _order.clear();
    // Starts again from list order, so _order_pass never sees the previous pass's arrangement.
    for (std::uint32_t i = 0; i < _commands.size(); ++i) _order.push_back(i);
    _order_pass(_order);
    _next = 0;
}

bool Level::CMD_Sequence::_cmd_process(double delta) {
    // refill has already laid out another pass by the time the last one ends; without this check a
    // further step would start it.
    if (finished()) return true;
    while (!_current || _current->_cmd_process(delta)) {
        delta = 0.0;
        _current = nullptr;
        while (_next < _order.size() && !_current) _current = _commands[_order[_next++]].get();
        if (_current) {
            _current->_prepare();
            continue;
        }
        // With 2 extra repeats the sequence finishes when this reaches 3.
        ++_passes;
        refill();
        // Even an empty list leaves the loop here, so an endless sequence cannot hang the step.
        break;
    }
    return finished();
}
