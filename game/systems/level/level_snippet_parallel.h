#pragma once

#include "game/systems/level/level_snippet_childset.h"

/// The commands of its active children, stepped together: until all have finished when `complete`, else
/// until the first has (the others are then no longer stepped). Without an active child it finishes at
/// once, with an error when it is not `complete`.
class Level_Snippet_Parallel : public eng::Clones<Level_Snippet_Parallel, Level_Snippet_ChildSet> {
public:
    bool complete = false;  ///< waits for every child

    // See Level_Snippet_Node::cmd
    Level::CmdRef cmd(Level* level) override;
};
