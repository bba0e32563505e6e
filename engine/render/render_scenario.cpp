/*
 * Keeps colour scopes keyed by node and finds the one that applies by walking up the parents, with
 * a version that tells holders of a found scope when to look again.
 */
#include "engine/render/render_scenario.h"

#include "engine/scene/node.h"
#include "engine/scene/viewport.h"

namespace eng {

RenderScenario& RenderScenario::of(World3D& world) {
    return world.ext<RenderScenario>();
}

void RenderScenario::set_color_scope(const Node* scope, ObjectId source, std::optional<Color> color) {
    auto [it, added] = _color_scopes.try_emplace(scope);
    // Overwrites in place, so pointers already held see the new colour without a version change.
    it->second = {source, color};
    if (added) ++_color_scopes_version;
}

void RenderScenario::remove_color_scope(const Node* scope, ObjectId source) {
    auto it = _color_scopes.find(scope);
    // A source whose scope was since replaced by another must not remove its successor.
    if (it == _color_scopes.end() || it->second.source != source) return;
    _color_scopes.erase(it);
    ++_color_scopes_version;
}

const ColorScope* RenderScenario::find_color_scope(const Node* node) const {
    if (_color_scopes.empty()) return nullptr;
    for (; node; node = node->get_parent()) {
        auto it = _color_scopes.find(node);
        // A scope without a colour also ends the walk, shielding its subtree from scopes further
        // up.
        if (it != _color_scopes.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace eng
