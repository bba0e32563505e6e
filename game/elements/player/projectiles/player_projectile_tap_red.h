#pragma once

#include <memory>
#include <string_view>

#include "engine/math/vector3.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// The red tap shot: it backs off toward the camera, then races forward, stretching with its speed, and
/// bursts into its explosion on the first thing its area touches. It frees itself on that contact or
/// after a while off screen, so every spawn of it is a fresh instance.
class Player_Projectile_TapRed : public eng::Clones<Player_Projectile_TapRed, eng::Node3D> {
public:
    /// The explosion the shot bursts into.
    static constexpr std::string_view EXPLOSION =
        "res://elements/player/projectiles/tap_red/proj_tap_red_explosion";

    eng::Vector3 velocity_none_scale{1, 1, 1};    ///< the look of "Scaler" standing still
    eng::Vector3 velocity_high_scale{1, 1, 1};    ///< its look at full speed
    float min_velocity = -8.0f;                   ///< the speed it starts at (backing off)
    float max_velocity = 30.0f;                   ///< the speed it ends at, units per second
    double duration_velocity_change = 0.75;       ///< seconds from one to the other
    eng::Vector3 camera_multiplier{0, 0, 1};      ///< share of the camera movement added
    double duration_out_of_screen = 2.0;          ///< seconds off screen before it frees itself
    std::shared_ptr<eng::PackedScene> explosion;  ///< the explosion scene (`EXPLOSION` when unset)

    /// Spawns the explosion beside the shot, in its place and turn.
    void explode();
    /// Frees the shot at the end of the frame (once).
    void vanish();
    /// The current speed along world forward.
    float get_speed() const { return _speed; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void touched(const eng::Node3D* node);

    float _speed = 0.0f;
    eng::Vector3 _direction{0, 0, -1};
    double _out_of_screen = 0.0;
    bool _vanished = false;
    eng::Weak<eng::Node3D> _scaler;
    eng::Weak<eng::VisibleOnScreenNotifier3D> _notifier;
};
