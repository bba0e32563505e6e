#pragma once

#include <string>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// Stands in front of its child animation player "AnimationPlayer": plays on it, reads and sets its
/// current animation and forwards its signals, so a scene can swap what is behind it.
class AnimationPlayerProxy : public eng::Clones<AnimationPlayerProxy, eng::Node> {
public:
    /// The child "AnimationPlayer", looked up on first use (null when it has none).
    eng::AnimationPlayer* get_animation_player();
    /// The child's current animation ("" when it has none or plays none).
    std::string get_current_animation();
    /// Sets the child's current animation.
    void set_current_animation(std::string_view anim);
    /// Plays on the child with the same arguments.
    void play(std::string_view anim, double custom_blend = -1, double custom_speed = 1.0,
              bool from_end = false);
    /// Plays `anim` until the child next finishes an animation, then the one that played before it, with
    /// the default blend and speed (nothing when none played).
    eng::Coro<> play_one_shot(std::string anim, double custom_blend = -1, double custom_speed = 1.0,
                              bool from_end = false);

    /// The child's `animation_finished`, from the moment the proxy is ready.
    eng::Signal<std::string> animation_finished;
    /// The child's `animation_changed`, from the moment the proxy is ready.
    eng::Signal<std::string, std::string> animation_changed;

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Weak<eng::AnimationPlayer> _animation_player;
    bool _looked_up = false;
};
