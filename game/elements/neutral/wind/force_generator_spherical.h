#pragma once

#include <memory>

#include "engine/anim/curve.h"
#include "game/elements/neutral/wind/force_generator.h"

/// A push away from the generator: full strength near it, the far strength at `max_distance`, shaped by
/// `curve` read over the way from `min_distance` to `max_distance`; nothing at or beyond `max_distance`.
/// A generator without a curve or with `max_distance` not above `min_distance` reports it once and pushes
/// nothing.
class ForceGenerator_Spherical : public eng::Clones<ForceGenerator_Spherical, ForceGenerator> {
public:
    float min_distance = 0.0f;              ///< where the curve is read at 0
    float max_distance = 0.0f;              ///< where the curve is read at 1; the reach
    std::shared_ptr<eng::Curve> curve;      ///< closeness over 0..1, ends held beyond
    float force_far_max_percentage = 0.0f;  ///< the far strength as a share of the full one

    /// A closeness curve that falls linearly from 1 at the generator to 0 at its reach.
    static std::shared_ptr<eng::Curve> make_falling_curve();

    // See ForceGenerator::get_force_now
    eng::Vector3 get_force_now(const eng::Node3D& to) const override;

    /// The push of `curve_used` on a receiver at `receiver`: its direction away from the generator, and the
    /// strength; zero out of reach, at the generator and for a generator that cannot push.
    eng::Vector3 push(eng::Vector3 receiver, const eng::Curve* curve_used) const;
    /// Where `receiver` stands between `min_distance` (0) and `max_distance` (1), not clamped.
    float reach_share(eng::Vector3 receiver) const;
    /// Whether it can push: a curve and a reach beyond `min_distance`; the first refusal is reported.
    bool can_push(const eng::Curve* curve_used) const;

protected:
    // See Node::_ready
    void _ready() override;

    float _close_strength = FORCE_MAX;
    float _far_strength = 0.0f;

private:
    mutable bool _reported = false;
};
