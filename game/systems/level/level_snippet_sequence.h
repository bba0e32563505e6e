#pragma once

#include "game/systems/level/level_snippet_childset.h"

/// The commands of its active children, run one after another, once.
class Level_Snippet_Sequence : public eng::Clones<Level_Snippet_Sequence, Level_Snippet_ChildSet> {
public:
    // See Level_Snippet_Node::cmd
    Level::CmdRef cmd(Level* level) override;
};
