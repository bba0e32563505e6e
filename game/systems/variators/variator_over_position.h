#pragma once

#include "engine/scene/node_3d.h"

/// Removes itself (with its children) when it enters the tree away from the expected distances along the
/// world's z axis, so a scene can place a thing only every so many units.
class VariatorOverPosition : public eng::Clones<VariatorOverPosition, eng::Node3D> {
public:
    // Placement
    float max_distance = 6.0f;        ///< tolerance around the expected position
    float expected_position = 10.0f;  ///< world z where the node should stand, and the period when repeating
    bool repeat = true;               ///< the expected position repeats every `expected_position` units
    bool invert = false;              ///< keep the node exactly where it would otherwise be removed
    bool debug = false;               ///< print each decision

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
};
