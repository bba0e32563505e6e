#pragma once

#include <vector>

#include "engine/scene/tree_service.h"

namespace eng {

class PhysicsSpace3D;
class SceneTree;

/// Steps the physics spaces of a tree's worlds after the nodes' physics processing, in the order the spaces
/// got their first object. A paused tree steps no space: overlaps wait until it runs again.
class PhysicsService : public TreeService {
public:
    /// The service of `tree`.
    explicit PhysicsService(SceneTree& tree) : _tree(tree) {}

    /// Starts stepping `space` (a space does it when it gets its first object in this tree).
    void add_space(PhysicsSpace3D& space);
    /// Stops stepping `space` (when its last object leaves).
    void remove_space(PhysicsSpace3D& space);

    // See TreeService::physics_step
    void physics_step(double step) override;

private:
    SceneTree& _tree;
    std::vector<PhysicsSpace3D*> _spaces;
};

}  // namespace eng
