#pragma once

#include <vector>

#include "game/systems/level/level_snippet_node.h"

/// Runs the content until an element is gone and the content has finished; or, once the secondary
/// objectives are met (a snippet's command ends, the healths found under some nodes are all gone or dead),
/// ends the element a moment later with a hit of its whole health and finishes at once.
class Level_Snippet_Until_Element_Dead
    : public eng::Clones<Level_Snippet_Until_Element_Dead, Level_Snippet_Node> {
public:
    eng::Weak<eng::Node> element_to_wait;                    ///< the element whose going ends the snippet
    eng::Weak<Level_Snippet_Node> while_snippet;             ///< a secondary objective: its command ends
    std::vector<eng::Weak<eng::Node>> while_healths_inside;  ///< a secondary objective: their healths die
    double wait_after_secondary_objetive = 0.15;             ///< seconds before the element is ended

    // See Level_Snippet_Node::cmd
    Level::CmdRef cmd(Level* level) override;

private:
    Level::CmdRef cmd_wait_healths_gone() const;
    void end_element() const;
};
