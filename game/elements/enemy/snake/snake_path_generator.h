#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// The snake's path: from where it stood when initialised, forward along its own z axis and weaving
/// sideways along its x axis, a sine of the path parameter t.
class SnakePathGenerator : public eng::Clones<SnakePathGenerator, eng::Node3D> {
public:
    float forward_velocity = 5.0f;  ///< world units forward per unit of t
    float amplitude = 0.0f;         ///< world units to each side
    float frequency = 1.0f;         ///< the side offset is sin(t × frequency × π)

    /// Takes its direction, side and origin from where it stands now.
    void initialize();
    /// The point at `t`, from the origin (initialising first if needed).
    eng::Vector3 get_snake_local_position(float t);
    /// The point at `t`, in the world.
    eng::Vector3 get_snake_position(float t);

private:
    bool _initialized = false;
    eng::Vector3 _direction;
    eng::Vector3 _cross;
    eng::Vector3 _origin;
};
