#pragma once

#include "engine/math/basis.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

/// Rotation constructions and critically damped smoothing shared by the game's moving things.
class Math {
public:
    /// One step of `smooth_damp`: the new value and the velocity to pass in on the next step.
    struct SmoothDampResult {
        float value;     ///< The smoothed value.
        float velocity;  ///< The new velocity.
    };

    /// The basis whose three axes are those of `basis`, each rotated by `quat`.
    static eng::Basis apply_quaternion_to_basis(const eng::Basis& basis, const eng::Quaternion& quat);
    /// The shortest-arc rotation from the unit vector `u` to the unit vector `v`; opposite vectors give a
    /// half turn about an axis orthogonal to `u`.
    static eng::Quaternion get_quaternion_rotation_between(eng::Vector3 u, eng::Vector3 v);
    /// A vector orthogonal to `v`: its cross product with the axis along its smallest component.
    static eng::Vector3 vector3_orthogonal(eng::Vector3 v);
    /// `from` turned toward `to` by the angle between them, at most `maxAngle` degrees, keeping its length.
    /// Exactly equal vectors give the zero vector; parallel ones (and a zero one) give `from`; opposite ones
    /// turn about an axis orthogonal to `from`.
    static eng::Vector3 vector3_rotate_to(eng::Vector3 from, eng::Vector3 to, float maxAngle);
    /// One step of critically damped smoothing of `current` toward `target` that never overshoots.
    static SmoothDampResult smooth_damp(float current, float target, float currentVelocity, float smoothTime,
                                        float maxSpeed, float deltaTime);
};
