#pragma once

#include "engine/scene/node_3d.h"

namespace eng {

/// Drives another node: every frame the remote node takes this node's global transform, so it follows
/// wherever this node is carried, scaled or turned.
class RemoteTransform3D : public Clones<RemoteTransform3D, Node3D> {
public:
    /// The node driven; none drives nothing.
    Weak<Node3D> remote_node;

protected:
    // See Node::_process
    void _process(double delta) override;
};

}  // namespace eng
