#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/animation_tree.h"
#include "engine/core/property.h"
#include "engine/core/signal.h"

/// The evil hand model's animation tree: every frame it blends the idle pose toward the fist by `punch`
/// and raises two fingers by `two_fingers`. The hand holds still (`is_holding`) while it is neither
/// punching, touching the ground nor striking it; each change of that is reported.
class BossHandAnimationTree : public eng::Clones<BossHandAnimationTree, eng::AnimationTree> {
public:
    static constexpr std::string_view IDLE_PUNCH_BLEND = "parameters/IdlePunch/IdlePunchBlend/blend_amount";
    static constexpr std::string_view DOIS_DEDOS = "parameters/IdlePunch/DoisDedos/blend_amount";

    /// The fist, −0.1 to 1.1 (0 open).
    float punch = 0.0f;
    /// A finger is down on the ground.
    bool touching = false;
    /// The finger strikes the ground.
    bool attack = false;
    /// Two fingers raised, 0 to 1.
    float two_fingers = 0.0f;

    /// Whether the hand neither punches, touches nor strikes.
    bool is_holding() const { return punch < 0.1f && !touching && !attack; }

    /// `is_holding` changed (also on the first frame), with its new value.
    eng::Signal<bool> hold_state_change;

protected:
    // See Node::_ready
    void _ready() override;
    // See AnimationMixer::_advance
    void _advance(double delta) override;

private:
    std::optional<bool> _was_holding;
};

namespace prop {
/// The hand tree's fist, for tweens.
inline constexpr eng::Property<BossHandAnimationTree, float> hand_punch{
    [](const BossHandAnimationTree& t) { return t.punch; },
    [](BossHandAnimationTree& t, const float& v) { t.punch = v; }, "punch"};
/// The hand tree's two raised fingers, for tweens.
inline constexpr eng::Property<BossHandAnimationTree, float> hand_two_fingers{
    [](const BossHandAnimationTree& t) { return t.two_fingers; },
    [](BossHandAnimationTree& t, const float& v) { t.two_fingers = v; }, "two_fingers"};
}  // namespace prop
