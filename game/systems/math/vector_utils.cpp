/*
 * Draws random vectors and computes points on circles and ellipses. The random box points are
 * built in a chain: the notifier's box and global transform go to the box function, which scales
 * random fractions by the box size and transforms the result. The functions that take an up vector
 * build a flat point in the xz plane first and then rotate it.
 */
#include "game/systems/math/vector_utils.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "game/systems/math/basis_utils.h"

eng::Vector3 VectorUtils::rand_vector3_range(float min, float max) {
    return eng::Vector3(eng::randf_range(min, max), eng::randf_range(min, max), eng::randf_range(min, max));
}

eng::Vector3 VectorUtils::rand_vector3_range_vector(eng::Vector3 vec, bool only_positive_values) {
    // With the shift a factor runs from -0.5 to 0.5, so an axis of 4 gives -2 to 2.
    const float shift = only_positive_values ? 0.0f : 0.5f;
    const float x = eng::randf() - shift;
    const float y = eng::randf() - shift;
    const float z = eng::randf() - shift;
    return eng::Vector3(x * vec.x, y * vec.y, z * vec.z);
}

eng::Vector3 VectorUtils::rand_vector3_in_aabb(const eng::Transform3D& transform, const eng::AABB& aabb) {
    // The offset is added in the box's own space, before the transform, so the box turns and
    // scales with it.
    return transform.xform(aabb.position + rand_vector3_range_vector(aabb.size, true));
}

eng::Vector3 VectorUtils::rand_vector3_in_screen_notifier(const eng::VisibleOnScreenNotifier3D& notifier) {
    return rand_vector3_in_aabb(notifier.get_global_transform(), notifier.get_aabb());
}

eng::Vector2 VectorUtils::get_random_unitary_circle_point() {
    return get_circle_point_2d(eng::TAU * eng::randf());
}

eng::Vector3 VectorUtils::get_random_unitary_circle_point_xz() {
    const float t = eng::TAU * eng::randf();
    return eng::Vector3(std::sin(t), 0.0f, std::cos(t));
}

eng::Vector2 VectorUtils::get_circle_point_2d(float parametrical) {
    return eng::Vector2(std::sin(parametrical), std::cos(parametrical));
}

eng::Vector3 VectorUtils::get_circle_point(float parametrical, eng::Vector3 up,
                                           eng::Vector2 circ_multiplier) {
    const eng::Vector3 flat(std::sin(parametrical) * circ_multiplier.x, 0.0f,
                            std::cos(parametrical) * circ_multiplier.y);
    return BasisUtils::rotate_from_up_to(up).xform(flat);
}

eng::Vector3 VectorUtils::get_ellipsis_point(float t, eng::Vector2 ellipsis_pow, eng::Vector2 ellipsis_freq,
                                             eng::Vector3 up, eng::Vector2 circ_multiplier) {
    // The power is applied before the frequency: t = 2, power 2 and frequency 3 give an angle of
    // 12. A negative t with a fractional power yields NaN.
    const eng::Vector3 flat(std::sin(std::pow(t, ellipsis_pow.x) * ellipsis_freq.x) * circ_multiplier.x, 0.0f,
                            std::cos(std::pow(t, ellipsis_pow.y) * ellipsis_freq.y) * circ_multiplier.y);
    return BasisUtils::rotate_from_up_to(up).xform(flat);
}
