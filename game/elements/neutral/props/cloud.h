#pragma once

#include "engine/scene/node_3d.h"

/// A cloud that, when ready, turns its puff about its parent's x axis by a random angle, so no two clouds
/// look alike.
class Cloud : public eng::Clones<Cloud, eng::Node3D> {
public:
    eng::Weak<eng::Node3D> transform_obj;  ///< the turned puff

protected:
    // See Node::_ready
    void _ready() override;
};
