#pragma once

#include <string>
#include <vector>

#include "game/systems/level/level_snippet_node.h"

/// A snippet of a road stretch: the stretch's strip of the named waves, in the objects group `group`.
/// Branching snippets hold it as one of their routes.
class RoadStripSnippet : public eng::Clones<RoadStripSnippet, Level_Snippet_Node> {
public:
    std::string group;
    std::vector<std::string> waves;

    // See Level_Snippet_Node::_cmd
    Level::CmdRef _cmd(Level* level) override;
};
