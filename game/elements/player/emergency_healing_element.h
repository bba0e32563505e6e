#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/coro/coro.h"
#include "engine/math/color.h"
#include "engine/render/sprite_base_3d.h"
#include "game/systems/qor3d.h"

/// The healing orb of the emergency heal: it springs in, pulses at every step, fills with the progress,
/// flies up and away on success and shrinks away when the heal is abandoned. One animation at a time: a
/// new one stops the running one.
class EmergencyHealingElement : public eng::Clones<EmergencyHealingElement, QOR3D> {
public:
    eng::Weak<eng::SpriteBase3D> sprite_3d;  ///< tinted at every step
    eng::Weak<eng::Node3D> fill_feedback;    ///< grows with the progress

    /// Springs in from nothing.
    eng::Coro<> begin();
    /// Flies up and away.
    eng::Coro<> good_end();
    /// Shrinks away.
    eng::Coro<> bad_end();
    /// A pulse with a flash of its tint.
    eng::Coro<> step();
    /// Plays its good or bad end, then frees itself.
    eng::Coro<> leave(bool healed);
    /// Shows the progress `v`, 0 to 1.
    void set_val(float v);

protected:
    // See Node::_ready
    void _ready() override;

private:
    std::shared_ptr<eng::Tween> new_tween();

    eng::Color _tint = eng::Color::WHITE;
    std::shared_ptr<eng::Tween> _tween;
};
