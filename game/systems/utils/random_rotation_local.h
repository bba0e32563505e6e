#pragma once

#include "engine/scene/node_3d.h"

/// Gives its node a random turn about the vertical every time it enters the tree, and can make a node
/// drop in from above, so that pooled props look different on each use.
class RandomRotationLocal : public eng::Clones<RandomRotationLocal, eng::Node3D> {
public:
    bool _y = true;                          ///< turn about the parent's vertical axis
    float _range_min = 0.0f;                 ///< smallest turn in degrees
    float _range_max = 360.0f;               ///< largest turn in degrees
    float spawn_from_y = 0.0f;               ///< height `spawn_from_node` drops in from (0: none)
    double spawn_from_y_duration = 0.25;     ///< seconds of the drop
    eng::Weak<eng::Node3D> spawn_from_node;  ///< the node that drops in

    /// Adds a random turn and starts the drop.
    void randomize_rotation_local();

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
};
