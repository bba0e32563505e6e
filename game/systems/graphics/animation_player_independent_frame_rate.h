#pragma once

#include "engine/anim/animation_player.h"
#include "game/systems/graphics/real_time_step.h"

/// An animation player that advances in real time, whatever the game's time scale: its animations run at
/// real speed through slow motion and frame freezes, and after a pause it catches up at once.
class AnimationPlayerIndependentFrameRate
    : public eng::Clones<AnimationPlayerIndependentFrameRate, eng::AnimationPlayer> {
protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    RealTimeStep _clock;
};
