#pragma once

#include <memory>

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// One orbiting extra-shot ball: it chases its marker on a finger's ring with a quick, damped pull, keeps
/// clear of the fingers, hurts what its "DamageArea" touches and fires straight shots, on its own every
/// `time_between_shots` while it has a marker and whenever its manager fires it in turn. Turned off, it
/// hides and stops, and goes back to the pool once its particles have died out.
class Projectile_Player_Extra : public eng::Clones<Projectile_Player_Extra, eng::Node3D> {
public:
    double time_between_shots = 1.5;      ///< seconds between its own shots (0: none of its own)
    float speed_max = 35.0f;              ///< units per second
    float initial_speed = -1.0f;          ///< speed toward a new marker at first (negative: away from it)
    float speed_accel_relative = 600.0f;  ///< acceleration per unit of distance to the marker
    float speed_accel_absolute = 40.0f;   ///< acceleration on top of it
    float speed_decay = 40.0f;            ///< share of the speed lost per second
    float player_avoidance_force_quad = 10.0f;
    float player_avoidance_force_linear = 500.0f;
    float player_avoidance_distance = 1.5f;  ///< fingers nearer than this push it away, world units
    std::shared_ptr<eng::PackedScene> shot;  ///< the straight shot it fires

    /// Shows and starts it, or hides and stops it (then back to the pool after its particles' lifetime).
    void set_on(bool value);
    /// Whether "Visuals" is shown.
    bool is_on() const;
    /// Chases `what` (none drops the marker); a marker it still chases when it leaves the scene goes too.
    void set_target(eng::Node3D* what);
    eng::Node3D* get_target() const { return _followee.get(); }
    /// Fires one straight shot ahead, advanced by `lateness` seconds.
    void shoot(double lateness);
    eng::Vector3 get_speed() const { return _speed; }
    /// Its health died: it drops its marker and turns off.
    void _on_health_dead_parameterless();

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
    eng::Vector3 avoidance() const;
    void switch_parts(bool on);

    eng::Weak<eng::Node3D> _followee;
    eng::Vector3 _speed;
    double _shot_count = 0.0;
    int _life = 0;
};
