#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/physics/character_body_3d.h"

class Graphic_Ball;
class Health;
class PlayerToken;
class Pressable;
class PressableFeedback;

/// The football of the goalkeeper fight. Fingers strike it, the goalkeeper kicks it back, and the goal
/// areas take it in. It moves by its own velocity on the ground plane: every physics frame a move test
/// that moves nothing reports what it would touch, and the ball answers fingers, enemies, the goalkeeper
/// and walls before it moves, without collision, by what is left of its travel.
///
/// A finger contact counts once within `player_touch_time`: with motion energy it strikes the ball (a
/// power strike while another finger rests on the screen) and the ball stays where it is that frame; a
/// resting finger only slows it and is bounced off like a wall. Enemies in "enemy_position" it runs into
/// die. While `Damaging` it hurts the fingers that touch it, and the fingers' shots wear it down.
///
/// Parts: "PressScale" (squashed by presses), "PressScale/Elasticity" (deformed by hits), its child
/// "Direction" (turned along the travel) with "Rotation" (rolls) and its "ball" graphic; "Health",
/// "Pressable", "PressableFeedback"; the sound nodes "SFX/FallSFX" and "SFX/BounceSFX".
class Boss_Goleiro_Ball : public eng::Clones<Boss_Goleiro_Ball, eng::CharacterBody3D> {
public:
    /// What the ball does to what touches it.
    enum class State { None, Untouchable, Hittable, Damaging };

    /// The ball scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/goleiro/boss_goleiro_ball";

    float initial_speed = 2.0f;          ///< kick-off speed, base of strike speeds
    float extra_hit_speed = 5.0f;        ///< boost along the velocity right after a strike
    double extra_hit_speed_time = 1.0;   ///< seconds in which the boost fades to 0
    float speed_collision_add = 0.25f;   ///< speed added by every bounce and by a normal strike
    float speed_collision_boost = 1.0f;  ///< speed added by a power strike
    float normal_energy_weight = 1.0f;   ///< weight of a finger's world energy
    float screen_energy_weight = 3.0f;   ///< weight of a finger's screen energy
    eng::Vector3 add_velocity_when_hit_enemy{0.0f, 0.0f, -3.0f};  ///< added when it runs into an enemy
    double player_touch_time = 0.5;  ///< seconds after a finger contact in which others are ignored
    float speed_to_rot = 5.0f;       ///< radians of roll per unit travelled

    /// The boost on top of the velocity now.
    float boost_value = 0.0f;
    /// Real-time milliseconds of the last finger contact that counted.
    std::uint64_t player_hit_last = 0;

    /// The player scored.
    eng::Signal<> goal_allied;
    /// The goalkeeper scored.
    eng::Signal<> goal_enemy;
    /// The ball killed an enemy it ran into.
    eng::Signal<> hit_enemy;
    /// The ball touched the goalkeeper.
    eng::Signal<> hit_boss;
    /// A finger contact counted.
    eng::Signal<> hit_player;
    /// The ball bounced.
    eng::Signal<> collided;
    /// A kick-off.
    eng::Signal<> started;

    // ---- Play ----
    /// Kick-off: `Hittable`, `initial_speed` along -z toward the goalkeeper or +z toward the player.
    void start(bool to_boss);
    /// Direction -z, no velocity, `Hittable`; whether it is active stays.
    void stop();
    void set_active(bool is_active) { _active = is_active; }
    bool is_active() const { return _active; }
    /// Turns dangerous: full health that fingers' shots wear down.
    void set_damaging() { set_state(State::Damaging); }
    void set_hittable() { set_state(State::Hittable); }
    State get_state() const { return _state; }
    /// Inactive, then the goal's signal.
    void goal(bool allied);
    /// Posts the fall sound.
    void feedback_fall();

    // ---- Motion ----
    eng::Vector3 get_ball_velocity() const { return _velocity; }
    /// The velocity on the ground plane (the vertical part is dropped); a non-zero one is the new direction.
    void set_ball_velocity(eng::Vector3 velocity);
    void add_velocity(eng::Vector3 velocity) { set_ball_velocity(_velocity + velocity); }
    /// Adds to the speed, keeping the direction.
    void add_velocity_length(float length) { set_speed(get_ball_speed() + length); }
    float get_ball_speed() const { return _velocity.length(); }
    /// Sets the speed along the last direction of travel.
    void set_speed(float speed) { set_ball_velocity(_direction * speed); }
    eng::Vector3 get_ball_direction() const { return _direction; }
    /// While active, the velocity plus the boost along it; zero otherwise.
    eng::Vector3 get_speed() const;

    // ---- Strikes ----
    /// A finger's strike with its energy: speed, boost, deformation and the bounce sound.
    void hit(eng::Vector3 direction, bool power);
    /// Whether another finger rests on the screen while `token` strikes.
    static bool is_power(const PlayerToken* token);
    /// The bounce off a surface of normal `normal`.
    void collide(eng::Vector3 normal);
    /// "Elasticity" springs back from a squash along `d`.
    void deform(eng::Vector3 d);
    /// "PressScale" squashes down on a press and springs up on the release.
    void press_feedback(bool pressed);

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    // What a finger contact came to.
    enum class Touch { Ignored, Struck, Rested };

    void set_state(State state);
    Touch touch_by(PlayerToken& token, std::uint64_t frame);
    void post(std::string_view sound) const;
    void on_pressed() { press_feedback(true); }
    void on_released() { press_feedback(false); }

    State _state = State::None;
    bool _active = false;
    bool _pressable_feedback_given = false;
    eng::Vector3 _velocity;
    eng::Vector3 _direction{0.0f, 0.0f, -1.0f};
    std::shared_ptr<eng::Tween> _boost_tween;
    std::shared_ptr<eng::Tween> _deform_tween;
    std::shared_ptr<eng::Tween> _press_tween;
    eng::Weak<eng::Node3D> _press_scale;
    eng::Weak<eng::Node3D> _elasticity;
    eng::Weak<eng::Node3D> _direction_node;
    eng::Weak<eng::Node3D> _rotation_node;
    eng::Weak<Graphic_Ball> _graphic;
    eng::Weak<Health> _health;
    eng::Weak<Pressable> _pressable;
    eng::Weak<PressableFeedback> _pressable_feedback;
};
