/*
 * Races two branches and ends with the first to finish. One needs both the content and the
 * element's disappearance; the other, built only when there is a secondary objective, waits for
 * those objectives, pauses, then kills the element.
 */
#include "game/systems/level/level_snippet_until_specific_dead.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/scene/node_3d.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_commands.h"

// The healths are collected once, when the command is built, so ones that appear under the nodes
// later are not waited for. Weak references let a freed health count as gone, and an empty list
// passes at the first check.
Level::CmdRef Level_Snippet_Until_Element_Dead::cmd_wait_healths_gone() const {
    std::vector<eng::Node*> roots;
    for (const eng::Weak<eng::Node>& weak : while_healths_inside)
        if (eng::Node* node = weak.get()) roots.push_back(node);
    std::vector<eng::Weak<Health>> healths;
    for (Health* health : Health::FindAllUniqueHealths_Nodes(roots)) healths.emplace_back(health);
    auto all_gone = [healths = std::move(healths)](double) {
        for (const eng::Weak<Health>& weak : healths) {
            if (const Health* health = weak.get(); health && health->is_alive()) {
                eng::print_line(eng::str(health->to_string(), " is alive"));
                return false;
            }
        }
        return true;
    };
    return cmd_process(eng::Callable<bool(double)>::bind(this, std::move(all_gone), "wait_healths_gone"));
}

// Does nothing if the element went during the pause or has no health to hit.
void Level_Snippet_Until_Element_Dead::end_element() const {
    eng::Node* element = element_to_wait.get();
    if (!element) return;
    if (Health* health = Health::FindHealth(element))
        health->damage_kill(dynamic_cast<eng::Node3D*>(element), false);
}

Level::CmdRef Level_Snippet_Until_Element_Dead::cmd(Level* level) {
    Level::CmdList secondary;
    if (Level_Snippet_Node* snippet = while_snippet.get()) secondary.push_back(snippet->cmd(level));
    if (!while_healths_inside.empty()) secondary.push_back(cmd_wait_healths_gone());

    // Gone means the node no longer exists; a dead element still in memory keeps this waiting.
    auto element_gone = [this](double) { return element_to_wait.get() == nullptr; };
    Level::CmdList members{cmd_parallel_complete(
        {_cmd(level),
         cmd_process(eng::Callable<bool(double)>::bind(this, element_gone, "wait_element_gone"))})};
    if (!secondary.empty())
        members.push_back(cmd_sequence({cmd_parallel_complete(std::move(secondary)),
                                        cmd_wait_seconds(wait_after_secondary_objetive),
                                        cmd_callable(eng::Callable<void()>::bind(
                                            this, [this] { end_element(); }, "end_element"))}));
    return cmd_parallel(std::move(members), 1);
}
