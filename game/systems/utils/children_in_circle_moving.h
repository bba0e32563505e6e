#pragma once

#include "game/systems/utils/children_in_circle.h"

/// A circle of nodes that turns by itself, at one rate every frame and another every physics frame.
class ChildrenInCircleMoving : public eng::Clones<ChildrenInCircleMoving, ChildrenInCircle> {
public:
    float velocity_degrees = 0.0f;          ///< degrees per second, applied every frame
    float velocity_physics_degrees = 0.0f;  ///< degrees per second, applied every physics frame

protected:
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;
};
