#pragma once

#include <vector>

#include "game/systems/level/level_snippet_node.h"

/// The base of composite snippets: its child snippets, in child order, give the commands it combines.
class Level_Snippet_ChildSet : public eng::Clones<Level_Snippet_ChildSet, Level_Snippet_Node> {
public:
    /// The children, in child order.
    virtual std::vector<eng::Node*> get_snippets() const;
    /// The node exists, is not being freed and is a snippet.
    static bool is_valid_snippet(const eng::Node* node);
    /// The number of valid child snippets, active or not.
    int get_snippets_count() const;
    /// `cmd` of every valid and active child, in child order.
    Level::CmdList get_commands(Level* level) const;
};
