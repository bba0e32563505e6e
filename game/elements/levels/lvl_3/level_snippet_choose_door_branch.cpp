/*
 * Turns a choice between two doors into one level command: a wait, then a branch on which door is
 * gone.
 */
#include "game/elements/levels/lvl_3/level_snippet_choose_door_branch.h"

#include "engine/core/str.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/utils/log_utils.h"

Level::CmdRef Level_Snippet_FactoryBranch::branch_cmd(const eng::Weak<Level_Snippet_Node>& branch,
                                                      const char* which, Level* level) const {
    if (Level_Snippet_Node* snippet = branch.get()) return snippet->cmd(level);
    LogUtils::log_error(eng::str("[SNIPPET] ", get_name(), " has no branch ", which));
    return cmd_nop();
}

// Both branches are built up front, so a missing one is logged even if its door is not chosen. A
// door that was never set counts as gone, which ends the wait at once.
Level::CmdRef Level_Snippet_FactoryBranch::_cmd(Level* level) {
    Level::CmdRef if_a = branch_cmd(branch_a, "A", level);
    Level::CmdRef if_b = branch_cmd(branch_b, "B", level);
    auto a_gone = [this] { return door_a.get() == nullptr; };
    auto one_gone = [this](double) { return door_a.get() == nullptr || door_b.get() == nullptr; };
    return cmd_sequence({cmd_process(eng::Callable<bool(double)>::bind(this, one_gone, "wait_door_gone")),
                         cmd_branch(eng::Callable<bool()>::bind(this, a_gone, "door_a_gone"), if_a, if_b)});
}
