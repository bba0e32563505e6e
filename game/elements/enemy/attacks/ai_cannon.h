#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/qor3d.h"

/// The turret most shooters carry: it fires pooled shots from its muzzle ("InstantiatePlace") by a
/// repeating schedule, counting time only while its screen notifier reports it on screen, and may turn
/// toward the nearest finger within a cone around `absolute_forward`.
///
/// Schedule entries: 0 shoots (and waits `delay_after_shooting`), a positive n waits n pause units, a
/// negative one emits `interval_emmiter` at once. Every entry that fell due is taken in the frame it fell
/// due in, so a cannon enabled again after a disabled stretch on screen fires what it owes at once. A
/// schedule that is empty or lets no time pass is refused with one error and fires nothing.
class AI_Cannon : public eng::Clones<AI_Cannon, QOR3D> {
public:
    /// The plain cannon scene: a small turret firing the ordinary shot.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/attacks/cannon/enemy_cannon";
    /// The same turret firing the heavy shot.
    static constexpr std::string_view SUPER_SCENE_PATH =
        "res://elements/enemy/attacks/cannon/enemy_cannon_super";

    bool disabled = false;                             ///< no shooting and no aiming; time still counts
    std::shared_ptr<eng::PackedScene> projectile;      ///< the shot
    float firstDelay = 0.75f;                          ///< on-screen seconds before the first entry
    float delayBetweenProjectiles = 1.65f;             ///< seconds of one pause unit
    float delay_after_shooting = 0.0f;                 ///< extra seconds after every shot
    float projectile_speed_multiplier = 1.0f;          ///< written into every straight shot
    bool save_position_in_interval_beginning = false;  ///< a cycle's shots leave from its first muzzle
    std::vector<int> shoot_delay_interval{0, 1};       ///< the schedule, repeated
    float lerpAngle = 0.0f;                            ///< degrees a second of turning; 0 turns at once
    bool lookAtPlayer = false;                         ///< aims at the nearest finger
    std::shared_ptr<eng::PackedScene> vfxOnDie;        ///< effect placed when it dies
    eng::Vector3 absolute_forward{0.0f, 0.0f, -1.0f};  ///< centre of the aiming cone, for its -Z axis
    float max_angle_from_front = 90.0f;                ///< half-width of the cone, degrees; 180 or more: none

    /// A shot left.
    eng::Signal<> shot;
    /// A shot left: the shot.
    eng::Signal<eng::Node3D*> shot_projectile;
    /// A negative schedule entry was taken.
    eng::Signal<> interval_emmiter;
    /// A cycle began and its muzzle transform was saved.
    eng::Signal<> interval_begin;

    /// Makes `delay` the first delay and restarts the countdown at it.
    void set_delay(float delay);
    /// Fires one shot now.
    void shoot();
    /// The muzzle (the cannon itself when its scene has none).
    eng::Node3D* get_instantiate_place();
    /// Whether entry number `count` opens a cycle.
    bool is_interval_beginning(int count) const;
    /// The schedule entry for entry number `count`.
    int get_delay_or_shoot(int count) const;
    /// Entries taken so far.
    int get_shoot_count() const { return _shoot_count; }
    /// Seconds until the next entry is due.
    float get_countdown() const { return _countdown; }

    /// The screen notifier reports it on screen, or off.
    void on_screen_entered() { _on_screen = true; }
    void on_screen_exited() { _on_screen = false; }
    /// Its health died: the effect, and it goes at the end of the frame.
    void on_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    bool schedule_lets_time_pass() const;
    void take_entry();
    void aim(double delta);

    float _countdown = 0.0f;
    bool _on_screen = false;
    int _shoot_count = 0;
    eng::Transform3D _saved_muzzle;
    float _cone_rad = 0.0f;
    bool _refused = false;
    eng::Weak<eng::Node3D> _muzzle;
};
