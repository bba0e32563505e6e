#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

class Task;

/// A pooled effect that plays any mix of an animated sprite, an animation player, two particle emitters, a
/// sound and a task every time it enters the tree, and hands itself back once every part has stopped.
/// Whatever a play does not set (colours, scale) carries over from the last use; the speed scales are
/// always worked out afresh from the ones its scene gave it.
class SimpleVFX : public eng::Clones<SimpleVFX, eng::Node3D> {
public:
    eng::Weak<eng::AnimatedSprite3D> _animated_sprite_3d;  ///< sprite to play; else a child "Sprite3D"
    eng::Weak<eng::AnimationPlayer> _animation_player;     ///< player to play
    std::string _animation_name = "one_shot";              ///< animation the player plays
    eng::Weak<eng::CPUParticles3D> _cpu_particles_3d;      ///< emitter to restart
    eng::Weak<eng::CPUParticles3D> _gpu_particles_3d;      ///< second emitter to restart
    std::vector<eng::Weak<eng::Node3D>> visibility_while_animating;    ///< shown while sprite and player play
    std::vector<eng::Weak<eng::Node3D>> visibility_until_particles;    ///< shown until the emitters stop
    std::vector<std::shared_ptr<eng::PackedScene>> jointInstantiates;  ///< spawned with every play
    float animationSpeedScaleRange = 0.0f;  ///< width of the random change of playing speed; 0 = none
    float glued_to_screen = 0.0f;           ///< share of the camera rig's movement followed each frame
    float xzRandomRange = 0.0f;             ///< largest horizontal random offset; 0 = none
    float yRandomRange = 0.0f;              ///< width of the vertical random offset; 0 = none
    eng::Weak<eng::SoundEmitter3D> sound;   ///< posted at the start of every play
    eng::Weak<Task> _task;                  ///< started at the start of every play

    /// True once the effect has become ready.
    bool readied = false;

    /// Emitted when a play has finished, just before the effect hands itself back.
    eng::Signal<> done;

    /// Plays the effect from where it stands now.
    void startAnim();

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> play();

    double _sprite_speed = 1.0;
    double _player_speed = 1.0;
    float _cpu_speed = 1.0f;
    float _gpu_speed = 1.0f;
    eng::CoroRef _playing;
};
