#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_event.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/physics/area_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/general_ai/ai_base.h"

class Graphic_Perseguidora;
class Player;

/// The chaser: a floating bomb that hunts the fingers. While a finger is down it opens and flies toward
/// the nearest one; while none is, it closes and drifts back to a rest point near the middle of the
/// screen. Chasers push each other apart. Something entering its explosion area starts a warning that
/// ends in an attack and an explosion; a hit of its own contact-damage area explodes it at once; killed,
/// it explodes without attacking. For its first 0.1 s it can neither be hurt nor hurt.
///
/// It runs its own ready and physics steps (the enemy hooks do not run) and carries
/// "AccessibilityHighContrastObject", its model "roboto_bomba_perseguidora", "DamageArea" and
/// "ExplosionArea".
class Enemy_Chaser : public eng::Clones<Enemy_Chaser, AI_Base> {
public:
    /// The chaser scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/chaser/enemy_chaser";

    /// What it is doing.
    enum class State { None, Idle, Search };

    float speed = 5.5f;                               ///< world units per second toward the target
    float acceleration = 7.0f;                        ///< world units per second² the velocity may change by
    float min_distance_from_others = 2.0f;            ///< at or below: full push from another chaser
    float max_distance_from_others = 4.0f;            ///< at or beyond: no push
    float avoidance_force = 4.0f;                     ///< strength of the push apart
    std::shared_ptr<eng::PackedScene> explosion_vfx;  ///< made where it explodes
    std::shared_ptr<eng::PackedScene> attack_explosion;             ///< the damaging scene of its attack
    double warning_time = 2.0;                                      ///< seconds between warning and explosion
    eng::Vector3 neutral_position_screen_offset{0.0f, 0.0f, 3.0f};  ///< rest point from the camera rig
    std::string high_contrast_group_when_warning = "danger";        ///< high-contrast group while warning
    std::shared_ptr<eng::SoundEvent> _sfx_warning_start;
    std::shared_ptr<eng::SoundEvent> _sfx_warning_stop;

    /// Every chaser in the tree, in the order they entered.
    static std::vector<eng::Weak<Enemy_Chaser>> all_perseguidores;

    /// The weight of the push from a chaser `distance` away: 1 at or below `min`, 0 at or beyond `max`,
    /// linear between.
    static float avoidance_weight(float distance, float min, float max);

    /// Sets the current velocity, world units per second.
    void set_speed(eng::Vector3 s) { currentSpeed = s; }
    eng::Vector3 get_speed() const { return currentSpeed; }
    State get_state() const { return state; }
    bool is_warning() const { return _is_warning; }
    /// The mean push away from the other chasers.
    eng::Vector3 get_avoidance() const;

    /// Warns, waits `warning_time`, then attacks and explodes (once per chaser).
    void warn_then_explode();
    /// Takes the warning's high-contrast group and pulses.
    void warn();
    /// Makes the attack scene in its place.
    void attack();
    /// Makes the explosion effect in its place and frees the chaser (once).
    void explode();

    /// Something entered the explosion area (other chasers' parts do not count).
    void on_explosion_area_entered(eng::Node3D* what);
    void on_explosion_area_entered_by_area(eng::Area3D* what);
    /// The contact-damage area hurt something.
    void on_damage_area_damaged();
    /// Its health died.
    void on_health_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void set_state(State new_state);
    eng::Vector3 wanted_velocity() const;
    bool is_tangible();
    eng::Coro<> become_tangible();
    eng::Coro<> warning_run();
    void post(const std::shared_ptr<eng::SoundEvent>& event);
    Graphic_Perseguidora* graphic() const;

    State state = State::None;
    eng::Vector3 currentSpeed;
    eng::Weak<Player> player;
    float bodyHeight = 0.0f;
    float sineT = 0.0f;
    bool _is_warning = false;
    bool _exploded = false;
};
