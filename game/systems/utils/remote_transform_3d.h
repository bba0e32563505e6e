#pragma once

#include <string>

#include "engine/scene/node_3d.h"

/// Copies another node's transform onto this node every frame; the parts it does not follow are reset.
class CustomRemoteTransform3D : public eng::Clones<CustomRemoteTransform3D, eng::Node3D> {
public:
    // Followed node
    std::string who;  ///< path of the node to follow, resolved once when this node becomes ready

    // What to copy
    bool follow_position = true;  ///< copy the position (else it becomes zero)
    bool follow_rotation = true;  ///< copy the rotation (else it becomes the identity)
    bool follow_scale = true;     ///< copy the scale (else it is removed)
    bool global_get = false;      ///< read the followed node's world transform instead of its local one
    bool global_set = false;      ///< write this node's world transform instead of its local one

    /// The node followed, resolved from `who` when this node became ready.
    eng::Weak<eng::Node3D> follow;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
};
