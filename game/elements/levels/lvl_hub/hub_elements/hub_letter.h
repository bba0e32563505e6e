#pragma once

#include <string>

#include "engine/anim/animation_player.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "game/systems/pressable/pressable.h"

/// The letter of the ending in the hub's welcome area: it arrives ("starting"), waits ("waiting") until its
/// pressable is pressed, opens ("opening", then "open"), and leaves ("exiting") when its close control
/// calls `close_letter`.
class HUBLetter : public eng::Clones<HUBLetter, eng::Node3D> {
public:
    eng::Weak<eng::AnimationPlayer> _animation;
    eng::Weak<Pressable> _pressable;  ///< opens the letter

    /// Plays the letter up to its open state.
    eng::Coro<> show_letter();
    /// Plays the leaving, then emits `letter_closed`.
    eng::Coro<> close_letter();

    /// The letter has left.
    eng::Signal<> letter_closed;

private:
    eng::Coro<> play_to_end(std::string name);
};
