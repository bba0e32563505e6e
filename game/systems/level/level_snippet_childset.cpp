/*
 * Filters the child nodes down to usable snippets and collects their commands. Counting and
 * collecting share one validity test, but only collecting also asks is_active: with one active
 * snippet, one disabled and one plain node, the count is 2 and the list holds one command.
 */
#include "game/systems/level/level_snippet_childset.h"

#include <algorithm>

std::vector<eng::Node*> Level_Snippet_ChildSet::get_snippets() const {
    return get_children();
}

bool Level_Snippet_ChildSet::is_valid_snippet(const eng::Node* node) {
    return node && !node->is_queued_for_deletion() && dynamic_cast<const Level_Snippet_Node*>(node);
}

int Level_Snippet_ChildSet::get_snippets_count() const {
    const std::vector<eng::Node*> snippets = get_snippets();
    return int(std::count_if(snippets.begin(), snippets.end(), &is_valid_snippet));
}

Level::CmdList Level_Snippet_ChildSet::get_commands(Level* level) const {
    Level::CmdList commands;
    for (eng::Node* node : get_snippets()) {
        if (!is_valid_snippet(node)) continue;
        // The static cast relies on is_valid_snippet having already checked the type.
        auto* snippet = static_cast<Level_Snippet_Node*>(node);
        if (snippet->is_active()) commands.push_back(snippet->cmd(level));
    }
    return commands;
}
