/*
 * Picks a member in _prepare and forwards the steps to it, so a repeated command may run another
 * one.
 */
#include "game/systems/level/commands/cmd_selector_random.h"

#include <utility>

#include "engine/core/random.h"

Level::CMD_Selector_Random::CMD_Selector_Random(CmdList commands) : _commands(std::move(commands)) {}

void Level::CMD_Selector_Random::_prepare() {
    // An empty entry can be picked too and finishes like an empty list.
    _picked = _commands.empty() ? nullptr : eng::pick(_commands).get();
    if (_picked) _picked->_prepare();
}

bool Level::CMD_Selector_Random::_cmd_process(double delta) {
    return !_picked || _picked->_cmd_process(delta);
}
