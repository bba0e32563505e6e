#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// Spins its node about an axis of its parent's frame at a constant speed.
class ConstantRotation : public eng::Clones<ConstantRotation, eng::Node3D> {
public:
    eng::Vector3 axis{0.0f, 1.0f, 0.0f};  ///< axis in the parent's frame, normalised when ready
    float angleVelocity = 0.0f;           ///< radians per second (degrees in the scene with `angle_degrees`)
    bool angle_degrees = false;           ///< the scene gives `angleVelocity` in degrees: converted once

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
};
