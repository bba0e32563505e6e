/*
 * Gives snippets their default behaviour: cmd passes on the content, which does nothing until
 * overridden. cmd does not check is_active; the collecting parent does.
 */
#include "game/systems/level/level_snippet_node.h"

#include "game/systems/level/commands/cmd.h"

bool Level_Snippet_Node::is_active() const {
    return !disable && can_process();
}

Level::CmdRef Level_Snippet_Node::cmd(Level* level) {
    return _cmd(level);
}

Level::CmdRef Level_Snippet_Node::_cmd(Level* /*level*/) {
    return Level::CMD::Nop();
}
