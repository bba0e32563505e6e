/*
 * Keeps a pooled instance's flag and its two signals in step as the instance is handed out or
 * leaves the scene, and finds the marker in a node tree by recursion.
 */
#include "game/systems/pooling/poolable.h"

#include "engine/core/log.h"

std::function<bool(const eng::Node&)> Poolable::is_health_component;

void Poolable::startPooled() {
    inObjectPooling = true;
    started.emit();
}

void Poolable::endPooled() {
    // The flag changes before the signal, so listeners already read the new state.
    inObjectPooling = false;
    ended.emit();
}

void Poolable::_exit_tree() {
    endPooled();
}

Poolable* Poolable::FindPoolable(eng::Node* node, bool includeInternal, bool debug) {
    if (!node) return nullptr;
    if (auto* marker = dynamic_cast<Poolable*>(node)) {
        if (debug) eng::print(eng::str("FOUND in ", node->get_name()));
        return marker;
    }
    for (eng::Node* child : node->get_children(includeInternal)) {
        if (debug) {
            // Calling an empty std::function throws, so the hook is tested first.
            const bool health = is_health_component && is_health_component(*child);
            eng::print(eng::str("looking for poolable in ", node->get_name(), "'s ", child->get_name(), " (",
                                health, ")"));
        }
        if (Poolable* found = FindPoolable(child, includeInternal, debug)) return found;
    }
    if (debug) eng::print(eng::str("found no poolable in ", node->get_name()));
    return nullptr;
}
