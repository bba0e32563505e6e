/*
 * Steps a damped spring that the force drives and a return pull brings back, and lays a flutter
 * over the result. The tuning is only read here; what changes lives in the caller's moment. A step
 * updates tumble, velocity and flutter share, after which the phase advances and the tumble vector
 * is built. Hits write into the same moment between steps.
 */
#include "game/elements/neutral/wind/force_tumble_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/math/math_funcs.h"
#include "game/elements/neutral/wind/force_generator.h"

namespace {

// The length of a scale of one on every axis, so such a node keeps the plain mass.
const float UNIT_SCALE_LENGTH = std::sqrt(3.0f);

// A strength of 0.25 gives 0.75..1.25. Strengths below 1 keep the result above zero, which matters
// for the mass, a divisor.
float random_multiplier(float strength) {
    return strength == 0.0f ? 1.0f : 1.0f + eng::randf_range(-1.0f, 1.0f) * strength;
}

}  // namespace

// The random starting phase keeps flutters out of step even when the multipliers are all 1.
ForceTumbleData::Moment::Moment(float random_strength)
    : count(2.0f * eng::PI * eng::randf()),
      random_mult1(random_multiplier(random_strength)),
      random_mult2(random_multiplier(random_strength)),
      random_mult3(random_multiplier(random_strength)),
      random_mult4(random_multiplier(random_strength)),
      random_mult5(random_multiplier(random_strength)) {}

std::string ForceTumbleData::Moment::to_string() const {
    return eng::str(current_tumble, " (vel ", current_tumble_velocity, ")");
}

float ForceTumbleData::change_data(Moment& moment, eng::Vector3 force, eng::Vector3 scale,
                                   double delta) const {
    const float dt = float(delta);
    const float strength = force.length();
    // Force and return pull balance where the drive is zero: at the default tuning a force of 10
    // does so at a tumble of 10 × 48 / 64 = 7.5.
    const eng::Vector3 drive = force * force_response_multiplier * moment.random_mult3 -
                               moment.current_tumble * return_force_multiplier * moment.random_mult1;
    float weight = mass * moment.random_mult4;
    // A scale of 2 on every axis doubles the weight and so halves the acceleration.
    if (scaled_mass) weight *= scale.length() / UNIT_SCALE_LENGTH;
    eng::Vector3& velocity = moment.current_tumble_velocity;
    // From rest, a force of 10 with default tuning, unit scale and a step of 0.01 gives 480 / 4 ×
    // 0.01 = 1.2. The least speed lifts that to 2, the tumble moves by 0.02, and damping leaves
    // 1.96.
    velocity += drive / weight * dt;
    // The least speed comes before the damping, so a step may still end below it.
    if (min_velocity > 0.0f && strength > min_force_to_min_velocity && force.dot(velocity) > 0.0f &&
        velocity.length() < min_velocity)
        velocity = velocity.normalized() * min_velocity;
    moment.current_tumble += velocity * dt;
    // Recorded before the tumble is limited, so it may exceed max_tumble. It starts above zero and
    // only grows here, which keeps it usable as a divisor.
    moment.max_tumble_length = std::max(moment.max_tumble_length, moment.current_tumble.length());
    velocity -= velocity * velocity_dissipation * dt * moment.random_mult2;
    moment.current_tumble = moment.current_tumble.limit_length(max_tumble);
    velocity = velocity.limit_length(max_tumble_velocity);
    // At the default rates the flutter builds up fully in 0.25 seconds and dies in about 0.03.
    if (strength > force_min_to_increase_vibration)
        moment.vibration_influence += dt * vibration_increase;
    else
        moment.vibration_influence -= dt * vibration_decrease;
    moment.vibration_influence = std::clamp(moment.vibration_influence, 0.0f, 1.0f);
    return strength / ForceGenerator::FORCE_MAX;
}

eng::Vector3 ForceTumbleData::change_and_tumble_process(Moment& moment, eng::Vector3 force,
                                                        eng::Vector3 scale, double delta) const {
    // The flutter runs faster in stronger wind and stands still in none.
    moment.count += float(delta) * change_data(moment, force, scale, delta);
    return get_tumble_vector(moment);
}

eng::Vector3 ForceTumbleData::get_tumble_vector(const Moment& moment) const {
    const float t = moment.count * vibration_frequency * moment.random_mult5;
    // Squared below, so a tumble at half the longest length reached gets a quarter of the flutter,
    // and a tumble of zero gets none.
    const float nearness = moment.current_tumble.length() / moment.max_tumble_length;
    const eng::Vector3 flutter = eng::Vector3(std::cos(t), 0.0f, std::sin(2.0f * t)) *
                                 moment.vibration_influence * vibration_max_value_amplitude *
                                 (nearness * nearness);
    return moment.current_tumble * tumble_sensitivity + flutter;
}

// Without damage or a living origin the direction stays zero: tumble and velocity are unchanged,
// yet the flutter share still rises.
void ForceTumbleData::hit(const Health::DamagePtr& damage, const eng::Node3D& hitted, Moment& moment) const {
    eng::Vector3 direction;
    if (const eng::Node3D* origin = damage ? damage->origin.get() : nullptr)
        direction = (hitted.get_global_position() - origin->get_global_position()).normalized();
    moment.current_tumble += direction * add_tumble_hit_multiplier;
    moment.current_tumble_velocity += direction * add_tumble_hit_velocity_multiplier;
    // May pass 1, as 0.5 + 0.8 = 1.3 does, until the next step clamps it.
    moment.vibration_influence += add_vibration_influence_on_hit;
}
