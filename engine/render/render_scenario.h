#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"

namespace eng {

class Light3D;
class Node;
class VisualInstance3D;
class World3D;
class WorldEnvironment;

/// A colour that the sprites and meshes at and under one node draw in, in place of their own (the high-
/// contrast groups); the nearest scope up the tree applies.
struct ColorScope {
    ObjectId source = 0;         ///< The node that set it.
    std::optional<Color> color;  ///< None: the surfaces draw their own colours.
};

/// The render side of one 3-D world: the drawables, lights, environments and colour scopes inside it, in
/// the order they entered. Nodes add themselves on entering the tree and leave on exiting.
class RenderScenario {
public:
    explicit RenderScenario(World3D&) {}

    /// The scenario of the world a viewport draws.
    static RenderScenario& of(World3D& world);

    /// Makes `scope` and everything under it draw in `color` (replacing a scope another source set there).
    void set_color_scope(const Node* scope, ObjectId source, std::optional<Color> color);
    /// Removes the colour scope at `scope` if `source` set it.
    void remove_color_scope(const Node* scope, ObjectId source);
    /// The nearest colour scope at or above `node`, or null.
    const ColorScope* find_color_scope(const Node* node) const;
    /// Changes whenever a colour scope comes or goes (not when one changes colour), so drawables can keep
    /// the scope they found until then.
    std::uint64_t get_color_scopes_version() const { return _color_scopes_version; }

    std::vector<VisualInstance3D*> instances;
    std::vector<Light3D*> lights;
    std::vector<WorldEnvironment*> environments;

private:
    // Node-based, so the scopes drawables hold stay put while others come and go.
    std::unordered_map<const Node*, ColorScope> _color_scopes;
    std::uint64_t _color_scopes_version = 1;
};

}  // namespace eng
