#pragma once

#include "engine/math/plane.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// Keeps its children turned toward the finger nearest to it, within a plane (by default it turns only
/// about the vertical). With no finger down it keeps facing where it last looked.
class LookAtPlayer : public eng::Clones<LookAtPlayer, eng::Node3D> {
public:
    bool disabled = false;                     ///< while set, the node is not turned
    bool enable_random_rotation = false;       ///< give this node a fixed random roll, drawn when ready
    eng::Plane plane{eng::Vector3::UP, 0.0f};  ///< the plane the offset to the finger is projected on

    /// The up vector used to turn the node.
    eng::Vector3 get_up_vector() const { return eng::Vector3::UP; }
    /// Extra roll in radians.
    float get_forward_rotation() const { return 0.0f; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    float _random_angle = 0.0f;
};
