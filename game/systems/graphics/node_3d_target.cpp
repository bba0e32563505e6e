/*
 * Walks a node tree recursively, handing the same result vector down to each call while the counts
 * are summed on the way back up.
 */
#include "game/systems/graphics/node_3d_target.h"

#include "engine/core/log.h"

int Node3DTarget::FindTargets(eng::Node* node, std::vector<Node3DTarget*>& returnValue, const std::string& id,
                              bool debug) {
    // A null start finds nothing and leaves the vector untouched; entries already in it are
    // neither cleared nor counted.
    if (!node) return 0;
    int found = 0;
    if (auto* target = dynamic_cast<Node3DTarget*>(node)) {
        if (debug)
            eng::print(eng::str("FOUND target in ", node->get_name(), " (id:'", target->id,
                                "'; looking for '", id, "')"));
        // An exact comparison, so an empty `id` finds only markers whose own id is empty, not all
        // markers.
        if (target->id == id) {
            returnValue.push_back(target);
            ++found;
        }
    }
    for (eng::Node* child : node->get_children()) {
        const int below = FindTargets(child, returnValue, id, debug);
        if (debug)
            eng::print(eng::str("looking for target in ", node->get_name(), "'s ", child->get_name(), " (",
                                id, "), found ", below, " targets"));
        found += below;
    }
    return found;
}
