#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

/// Rotations between directions and turns at a limited rate.
class QuaternionUtils {
public:
    /// The rotation about the normalised cross product of `from` and `to` by the angle between them.
    /// Parallel vectors (and a zero one) give no rotation; opposite ones a half turn about an axis
    /// orthogonal to `from`.
    static eng::Quaternion from_to_rotation(eng::Vector3 from, eng::Vector3 to);
    /// This frame's turn about `axis` from `now` toward `target`: the signed angle clamped to
    /// ± `max_angle_deg`, times `delta`; the whole angle once the step is below `snap_angle_deg`.
    static eng::Quaternion linear_rotation(eng::Vector3 now, eng::Vector3 target, eng::Vector3 axis,
                                           float delta, float max_angle_deg, float snap_angle_deg = 0.0f);
};
