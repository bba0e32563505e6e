#pragma once

#include <vector>

namespace eng {

class Light3D;
class VisualInstance3D;
class World3D;
class WorldEnvironment;

/// The render side of one 3-D world: the drawables, lights and environments inside it, in the order they
/// entered. Nodes add themselves on entering the tree and leave on exiting.
class RenderScenario {
public:
    explicit RenderScenario(World3D&) {}

    /// The scenario of the world a viewport draws.
    static RenderScenario& of(World3D& world);

    std::vector<VisualInstance3D*> instances;
    std::vector<Light3D*> lights;
    std::vector<WorldEnvironment*> environments;
};

}  // namespace eng
