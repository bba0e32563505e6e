#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// Moves its node back and forth around its rest position along a sine; stopping holds it where it is.
class SineMovement : public eng::Clones<SineMovement, eng::Node3D> {
public:
    eng::Vector3 amplitude;                         ///< reach on each axis
    float frequency_revolutions_per_second = 1.0f;  ///< speed
    float offset = 0.0f;                            ///< phase in revolutions
    bool stopped = false;                           ///< holds position and time

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Vector3 _rest;
    float _t = 0.0f;
};
