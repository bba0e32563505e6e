#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/qor3d.h"

class Graphic_Statue_Ivo;
class Health;
class Pressable;

/// A copy of the statue boss's model placed in a level. A decoy crumbles on the first hit that leaves it
/// below `check_activation_health_percentage`; a real one wakes up at that hit or when pressed: its eyes
/// light, it sneezes, it may dance, and every 2 s it fires a fan of three big follower shots unless a
/// finger holds it or it is off screen (then it shakes). A `RANDOM` statue on screen is a decoy that a
/// level script may turn real with `turn_on_possible_statues`. Dead, it falls, sinks and is freed.
///
/// Parts: "AnimationPlayer" ("fall"), "Dancer" with "Pressable", "Enabler" (its screen notifier) and
/// "StaticBody3D" holding "Health", the model under the dancer's pivots, and "%Shot Origin".
class Enemy_FakeIvoStatue : public eng::Clones<Enemy_FakeIvoStatue, QOR3D> {
public:
    /// The fake statue scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/statue/enemy_fake_ivo_statue";
    /// Where the model sits under the statue.
    static constexpr std::string_view GRAPHIC_PATH =
        "Dancer/Graphics - AnimationPivot_X/Graphics - AnimationPivot_Y/Graphics - AnimationTumbler/"
        "Graphics - Rotation Death Dance/Graphics - AnimationShake/graphic_ivo_estatua";

    /// What a statue is.
    enum class Style {
        FORCE_OFF,  ///< a decoy
        FORCE_ON,   ///< a real enemy
        RANDOM,     ///< a decoy a level may turn real while it is on screen
    };

    eng::Weak<eng::Node3D> dancer;                 ///< what the dance moves and turns
    float dance_velocity = 0.0f;                   ///< dance phase, radians per second
    eng::Vector2 dance_frequency{1.0f, 2.0f};      ///< phase multipliers of the x and z swing
    eng::Vector2 dance_amplitude;                  ///< world units of the x and z swing; zero: no dance
    std::shared_ptr<eng::PackedScene> projectile;  ///< the big follower shot
    float angle_between = 0.0f;                    ///< degrees between the shots of a volley
    eng::Vector3 shoot_direction_base{0.0f, 0.0f, 1.0f};  ///< volley direction before its random turn
    float shoot_direction_random_angle = 0.0f;            ///< full width of that turn, degrees
    float check_activation_health_percentage = 0.8f;      ///< below it a hit decides the statue's fate
    eng::Weak<eng::SoundEmitter3D> sfx_shoot;             ///< posted at every volley time
    Style style = Style::FORCE_OFF;

    /// The activated statues still alive.
    static std::vector<eng::Weak<Enemy_FakeIvoStatue>> total_alive_statues;
    /// The `RANDOM` statues on screen now.
    static std::vector<eng::Weak<Enemy_FakeIvoStatue>> possible_statues;

    /// An activated statue died.
    eng::Signal<> activated_dead;

    /// Turns up to `amount` statues of `possible_statues`, picked at random, into real ones; each calls
    /// `on_dead` once when it dies activated. Gone statues and crumbled ones count against the amount
    /// but are not turned on.
    static void turn_on_possible_statues(int amount, const std::function<void()>& on_dead);

    /// Wakes it up (once).
    void activate();
    /// Wakes it up when it is real and already below the threshold.
    void check_if_alive();
    bool is_on() const { return style == Style::FORCE_ON; }
    bool is_activated() const { return _activated; }
    /// Not held by a finger and on screen.
    bool can_shoot() const;
    /// A volley of `amount` shots `angle_between_shots` degrees apart around `direction`, or a shake.
    void shoot(eng::Vector3 direction, double duration, int amount = 1, float angle_between_shots = 30.0f);
    void shake(double duration, float max_distance);
    void sneeze(bool big);
    void tilt(eng::Vector3 where, double duration_in, double duration_out);

    Graphic_Statue_Ivo* get_graphic() const;
    Health* get_statue_health() const;
    Pressable* get_pressable() const;
    float get_dance_force() const { return _dance_force; }

    void on_screen_entered();
    void on_screen_exited();
    void on_pressed();
    void on_hit();
    void on_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void fire_one(eng::Vector3 direction);
    void dance(double delta);
    float health_fraction() const;
    bool is_on_screen() const;
    void set_dance_force(float value) { _dance_force = value; }
    void set_eye_glow(float value);
    void leave_alive_statues();
    eng::Coro<> die();

    bool _activated = false;
    bool _fate_checked = false;
    double _to_volley = 0.0;
    float _dance_force = 0.0f;
    float _phase = 0.0f;
    eng::Vector3 _centre;
    eng::Vector3 _facing{0.0f, 0.0f, 1.0f};
    eng::Vector3 _lean;
    eng::Vector3 _last_swing;
    bool _dying = false;
};
