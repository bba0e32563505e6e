#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// Makes a floating thing lean behind its own motion, like a balloon on a string: an inertia point trails
/// the node, and the node points its up axis from itself toward that point lifted by `late_distance`,
/// turned about its up axis by how far the point lags along `yaw_project`.
class ReactiveFloatingAnimation : public eng::Clones<ReactiveFloatingAnimation, eng::Node3D> {
public:
    eng::Vector3 late_distance{0.0f, 4.0f, 0.25f};  ///< where the node points, above the inertia point
    float max_inertia_distance = 1.0f;              ///< the farthest the inertia point lags
    float inertia_absolute_velocity = 1.0f;         ///< catch-up speed of the point, units per second
    float inertia_relative_velocity = 5.0f;         ///< catch-up speed per unit of lag
    bool allow_inertia_to_overshoot = true;         ///< the point may pass the node while catching up
    eng::Vector3 yaw_project{1.0f, 0.0f, 0.0f};     ///< the lag along this direction turns the node
    float yaw_multiplier = 0.0f;                    ///< radians of turn per unit of that lag
    float yaw_max_degrees = 12.0f;                  ///< the largest lag that turns

    /// Puts the inertia point on the node.
    void centralize();
    /// The inertia point, global.
    eng::Vector3 get_inertia_point() const { return _inertia; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Vector3 _inertia;
    float _yaw_max = 0.0f;
};
