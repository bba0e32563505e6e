/*
 * Computes a push directed away from the generator whose strength falls between a near and a far
 * value. The receiver's distance becomes a share of the reach, the curve turns that share into a
 * closeness, and the closeness blends the two strengths. The curve is a parameter of the push, so
 * a derived generator can combine several.
 */
#include "game/elements/neutral/wind/force_generator_spherical.h"

#include <algorithm>

#include "engine/core/log.h"

std::shared_ptr<eng::Curve> ForceGenerator_Spherical::make_falling_curve() {
    auto curve = std::make_shared<eng::Curve>();
    constexpr auto LINEAR = eng::Curve::TangentMode::Linear;
    curve->add_point(eng::Vector2(0.0f, 1.0f), 0.0f, 0.0f, LINEAR, LINEAR);
    curve->add_point(eng::Vector2(1.0f, 0.0f), 0.0f, 0.0f, LINEAR, LINEAR);
    return curve;
}

// Both strengths are worked out once, so a later change of force_far_max_percentage has no effect
// on them.
void ForceGenerator_Spherical::_ready() {
    ForceGenerator::_ready();
    _close_strength = FORCE_MAX;
    _far_strength = FORCE_MAX * force_far_max_percentage;
}

bool ForceGenerator_Spherical::can_push(const eng::Curve* curve_used) const {
    if (curve_used && max_distance > min_distance) return true;
    if (!_reported) {
        _reported = true;
        eng::push_error("[FORCE GENERATOR] " + get_name() +
                        " needs a curve and a max distance beyond its min distance: it pushes nothing");
    }
    return false;
}

float ForceGenerator_Spherical::reach_share(eng::Vector3 receiver) const {
    const float distance = (receiver - get_global_position()).length();
    // With distances 2 and 10, a receiver 4 away gets (4 - 2) / 8 = 0.25; nearer than 2 the share
    // is negative.
    return (distance - min_distance) / (max_distance - min_distance);
}

eng::Vector3 ForceGenerator_Spherical::push(eng::Vector3 receiver, const eng::Curve* curve_used) const {
    const eng::Vector3 away = receiver - get_global_position();
    // A generator that cannot push says so once, wherever the receiver stands.
    if (!can_push(curve_used) || away.length() >= max_distance) return eng::Vector3();
    const float closeness = curve_used->sample(reach_share(receiver));
    // A far strength of 2 and a closeness of 0.75 give 2 + 8 × 0.75 = 8. The clamp holds curves
    // that leave 0..1 within zero and full strength.
    const float strength =
        std::clamp(_far_strength + (_close_strength - _far_strength) * closeness, 0.0f, _close_strength);
    return away.normalized() * strength;
}

eng::Vector3 ForceGenerator_Spherical::get_force_now(const eng::Node3D& to) const {
    return push(to.get_global_position(), curve.get());
}
