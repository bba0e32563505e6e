#pragma once

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/easing.h"
#include "game/elements/neutral/wind/force_generator_spherical.h"

/// A blast: the spherical push times a multiplier that fades from `force_multiplier_begin` to
/// `force_multiplier_end` over `duration` each time the generator enters the tree.
class ForceGenerator_Spherical_Explosion
    : public eng::Clones<ForceGenerator_Spherical_Explosion, ForceGenerator_Spherical> {
public:
    float force_multiplier_begin = 1.0f;    ///< multiplier as it enters
    float force_multiplier_end = 0.0f;      ///< multiplier once faded
    float duration = 0.5f;                  ///< seconds of the fade
    eng::Ease ease = eng::Ease::InOut;      ///< easing end of the fade
    eng::Trans trans = eng::Trans::Linear;  ///< easing shape of the fade

    /// The running multiplier.
    float force_multiplier = 1.0f;

    /// The fade has run.
    eng::Signal<> ended;

    // See ForceGenerator::get_force_now
    eng::Vector3 get_force_now(const eng::Node3D& to) const override;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;

private:
    eng::Coro<> fade();
};
