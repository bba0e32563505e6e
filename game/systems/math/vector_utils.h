#pragma once

#include "engine/math/aabb.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/visible_on_screen_notifier_3d.h"

/// Random vectors and points on circles and ellipses.
class VectorUtils {
public:
    /// Each axis uniform in [`min`, `max`].
    static eng::Vector3 rand_vector3_range(float min, float max);
    /// Each axis within ± half of that axis of `vec`; with `only_positive_values`, between 0 and it.
    static eng::Vector3 rand_vector3_range_vector(eng::Vector3 vec, bool only_positive_values = false);
    /// A uniform point of `aabb`, in the space of `transform`.
    static eng::Vector3 rand_vector3_in_aabb(const eng::Transform3D& transform, const eng::AABB& aabb);
    /// A uniform point of the box of `notifier`, in world space.
    static eng::Vector3 rand_vector3_in_screen_notifier(const eng::VisibleOnScreenNotifier3D& notifier);
    /// A random point of the unit circle: (sin t, cos t).
    static eng::Vector2 get_random_unitary_circle_point();
    /// A random point of the unit circle in the horizontal plane: (sin t, 0, cos t).
    static eng::Vector3 get_random_unitary_circle_point_xz();
    /// (sin p, cos p).
    static eng::Vector2 get_circle_point_2d(float parametrical);
    /// (sin p × m.x, 0, cos p × m.y), turned by the shortest arc from up to `up`.
    static eng::Vector3 get_circle_point(float parametrical, eng::Vector3 up = eng::Vector3::UP,
                                         eng::Vector2 circ_multiplier = eng::Vector2(1, 1));
    /// (sin(t^pow.x × freq.x) × m.x, 0, cos(t^pow.y × freq.y) × m.y), turned by the shortest arc from up
    /// to `up`.
    static eng::Vector3 get_ellipsis_point(float t, eng::Vector2 ellipsis_pow = eng::Vector2(1, 1),
                                           eng::Vector2 ellipsis_freq = eng::Vector2(1, 1),
                                           eng::Vector3 up = eng::Vector3::UP,
                                           eng::Vector2 circ_multiplier = eng::Vector2(1, 1));
};
