#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/audio/sound_event.h"
#include "engine/audio/sound_parameter.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// The homing orb of the yellow tap weapon: it chases the nearest enemy aiming point with a damped pull,
/// keeps pace with the camera and damages through its damage area, whose hits shorten its life and make it
/// swell (`pump`). It shrinks as it ages and frees itself after its life or a while off screen, so every
/// spawn of it is a fresh instance.
class Player_Projectile_TapYellow : public eng::Clones<Player_Projectile_TapYellow, eng::Node3D> {
public:
    float acceleration_multiplier = 5.0f;       ///< pull per unit of distance to the target, per second
    float speed_multiplier = 1.1f;              ///< share of the velocity it moves by
    float speed_reduce = 2.0f;                  ///< share of the velocity lost per second
    float speed_max = 8.0f;                     ///< longest velocity, units per second
    double seconds_total = 10.0;                ///< its life
    double time_out_of_screen = 1.25;           ///< seconds off screen before it frees itself
    double each_damage_take_seconds = 1.0;      ///< life every landed hit takes
    std::shared_ptr<eng::PackedScene> vfx_hit;  ///< the effect of each hit

    // Audio
    std::shared_ptr<eng::SoundEvent> sfx_play;           ///< posted when it appears
    std::shared_ptr<eng::SoundEvent> sfx_stop;           ///< posted when it goes
    std::shared_ptr<eng::SoundParameter> sfx_existence;  ///< follows `existence_percentage`

    /// Swells the orb for a moment.
    void pump();
    /// Frees the orb at the end of the frame (once), with its stop sound.
    void vanish();
    /// 1 when it appears, 0 at the end of its life; rescales the orb and sets its sound parameter.
    void set_existence_percentage(float value);
    float get_existence_percentage() const { return _existence; }
    /// 1 right after a pump, falling to 0; rescales the orb.
    void set_pump_value(float value);
    float get_pump_value() const { return _pump; }
    eng::Vector3 get_velocity() const { return _velocity; }
    /// Counts a landed hit: its life runs short by `each_damage_take_seconds`.
    void on_damaged();

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    const eng::Node3D* find_target() const;
    void rescale();
    void post(const std::shared_ptr<eng::SoundEvent>& event);

    eng::Vector3 _velocity;
    double _life = 0.0;
    double _off_screen = 0.0;  ///< seconds left off screen; 0 while on screen
    float _existence = 1.0f;
    float _pump = 0.0f;
    bool _vanished = false;
    eng::Weak<eng::Node3D> _scaler;
    std::shared_ptr<eng::Tween> _pump_tween;
};
