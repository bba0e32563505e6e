#pragma once

#include "game/systems/level/level_snippet_node.h"

/// Waits until one of two doors is gone, then runs the branch of that door (A when both go in one step).
/// A branch snippet that is missing is reported and runs as a command that finishes at once.
class Level_Snippet_FactoryBranch : public eng::Clones<Level_Snippet_FactoryBranch, Level_Snippet_Node> {
public:
    eng::Weak<eng::Node> door_a;
    eng::Weak<Level_Snippet_Node> branch_a;
    eng::Weak<eng::Node> door_b;
    eng::Weak<Level_Snippet_Node> branch_b;

    // See Level_Snippet_Node::_cmd
    Level::CmdRef _cmd(Level* level) override;

private:
    Level::CmdRef branch_cmd(const eng::Weak<Level_Snippet_Node>& branch, const char* which,
                             Level* level) const;
};
