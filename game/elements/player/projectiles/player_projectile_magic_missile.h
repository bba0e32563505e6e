#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/math/easing.h"
#include "engine/math/vector3.h"
#include "engine/physics/area_3d.h"
#include "engine/scene/packed_scene.h"

/// A magic missile: it flies in an arc from the tapping finger to its target over `duration`, half the way
/// in a quick first stage and the rest slowly, bending sideways and up; it bursts at the end, on any body
/// it touches, or on an area it manages to hurt. A target that is gone leaves the arc ending where that
/// target stood at launch. Pooled.
class Player_Projectile_MagicMissile : public eng::Clones<Player_Projectile_MagicMissile, eng::Area3D> {
public:
    double duration = 2.0;                        ///< flight seconds
    float height = 0.5f;                          ///< lift, reached at an eighth of the flight
    float parabola_height = 1.25f;                ///< height of the arc
    float ease_part = 0.5f;                       ///< progress at the end of the first stage
    double separation_duration_multiplier = 0.2;  ///< share of the flight spent on the first stage
    eng::Trans trans_first = eng::Trans::Quart;   ///< first stage, eased out
    eng::Trans trans_second = eng::Trans::Sine;   ///< second stage, eased in
    float damage = 0.5f;
    std::shared_ptr<eng::PackedScene> hit_vfx;  ///< left where it bursts

    /// Starts the flight toward `target`.
    void set_target(eng::Node3D* target);
    /// Bursts: once a flight, with its effect, and back to the pool.
    void explode();
    /// Places it at flight progress `u`.
    void fly(float u);
    bool is_dead() const { return _dead; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;

private:
    void touched(eng::Node3D* node, bool always_bursts);
    void show_visual(bool shown);

    eng::Weak<eng::Node3D> _target;
    eng::Vector3 _launch;
    eng::Vector3 _target_at_launch;
    bool _dead = false;
    std::shared_ptr<eng::Tween> _flight;
};
