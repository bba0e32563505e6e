#pragma once

#include <memory>
#include <string>

#include "engine/math/vector3.h"
#include "engine/scene/resource.h"
#include "game/systems/health/health.h"

/// The tuning of how a felt force becomes a tumble, by a spring model with a flutter on top. One resource
/// drives many objects; each keeps its own state in a `Moment`.
class ForceTumbleData : public eng::ResourceClones<ForceTumbleData> {
public:
    /// The tumble state of one object, with random multipliers so objects on one resource sway apart.
    class Moment {
    public:
        /// A moment whose multipliers are each 1 + u × `random_strength`, u uniform in [-1, 1] (exactly 1
        /// for a strength of 0).
        explicit Moment(float random_strength = 0.0f);

        eng::Vector3 current_tumble;           ///< the tumble now
        eng::Vector3 current_tumble_velocity;  ///< its change per second
        float max_tumble_length = 4.0f;        ///< the longest tumble reached so far
        float vibration_influence = 0.0f;      ///< the flutter share, 0..1 after every step
        float count = 0.0f;                    ///< the flutter phase
        float random_mult1 = 1.0f;             ///< scales the return spring
        float random_mult2 = 1.0f;             ///< scales the damping
        float random_mult3 = 1.0f;             ///< scales the force response
        float random_mult4 = 1.0f;             ///< scales the mass
        float random_mult5 = 1.0f;             ///< scales the flutter frequency

        /// "tumble (vel velocity)".
        std::string to_string() const;
    };

    // On Wind
    float force_response_multiplier = 48.0f;       ///< how strongly the felt force drives the tumble
    float return_force_multiplier = 64.0f;         ///< spring pulling the tumble back to zero
    float mass = 4.0f;                             ///< inertia
    bool scaled_mass = true;                       ///< mass grows with the node's scale
    float min_velocity = 2.0f;                     ///< least speed while a strong force pushes
    float min_force_to_min_velocity = 4.5f;        ///< force above which the least speed applies
    float velocity_dissipation = 2.0f;             ///< damping per second
    float tumble_sensitivity = 1.0f;               ///< scale of the tumble in the result
    float vibration_max_value_amplitude = 0.15f;   ///< size of the flutter
    float vibration_frequency = 32.0f;             ///< speed of the flutter
    float vibration_increase = 4.0f;               ///< flutter build-up per second
    float vibration_decrease = 32.0f;              ///< flutter fall-off per second
    float force_min_to_increase_vibration = 0.5f;  ///< force above which the flutter builds up
    float max_tumble = 20.0f;                      ///< longest tumble
    float max_tumble_velocity = 400.0f;            ///< fastest tumble change

    // On Hit
    float add_tumble_hit_multiplier = 0.1f;           ///< tumble added by a hit
    float add_tumble_hit_velocity_multiplier = 1.0f;  ///< tumble speed added by a hit
    float add_vibration_influence_on_hit = 0.8f;      ///< flutter added by a hit

    /// One spring step of `moment` under `force` for a node of global `scale`; the force's share of the
    /// full strength, not clamped.
    float change_data(Moment& moment, eng::Vector3 force, eng::Vector3 scale, double delta) const;
    /// A spring step that also runs the flutter phase by the force's share; the tumble vector.
    eng::Vector3 change_and_tumble_process(Moment& moment, eng::Vector3 force, eng::Vector3 scale,
                                           double delta) const;
    /// The tumble and its flutter, a figure of eight in the horizontal plane.
    eng::Vector3 get_tumble_vector(const Moment& moment) const;
    /// A hit on `hitted` pushes the tumble away from the hit's origin and adds flutter.
    void hit(const Health::DamagePtr& damage, const eng::Node3D& hitted, Moment& moment) const;
};
