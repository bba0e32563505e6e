#pragma once

#include <memory>

#include "engine/anim/curve.h"
#include "engine/anim/path_3d.h"
#include "engine/audio/sound_event.h"
#include "engine/core/signal.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector2.h"
#include "engine/scene/node_3d.h"

/// Something thrown at the camera: within `total_projectile_time` it flies from its launcher into a point
/// just in front of the lens and, when it gets there, costs the player one hit point. Only clearing the
/// enemy shots removes it in flight (through its kill proxy); hits and fingers do nothing to it. At most one
/// flies at a time: one made while another exists frees itself at the end of its first frame.
///
/// It blends two baked paths: "PathOutOfCannon", placed in the scene at the launcher and carried along
/// with the camera rig, and "PathIntoCamera", placed in front of the camera every frame. "TheProjectile"
/// carries the graphics. After arrival it keeps its last pose and does not free itself: the variant that
/// every scene of it carries does, when its own ending has played. Without a level camera the arrival end
/// stays where it is; without a player the arrival hurts nobody, and `finished` still comes.
class ScreenProjectile : public eng::Clones<ScreenProjectile, eng::Node3D> {
public:
    /// The projectile that owns the screen; it stays set after that one is gone.
    static eng::Weak<ScreenProjectile> incoming_projectile;

    std::shared_ptr<eng::Curve> ease;                     ///< eased progress of the raw progress
    std::shared_ptr<eng::Curve> lerp_between_two_curves;  ///< weight of the camera path, of eased progress
    std::shared_ptr<eng::Curve> scale_over_time;          ///< uniform scale of the body, of raw progress
    double total_projectile_time = 1.0;                   ///< flight time, seconds
    float random_in_screen_radius = 20.0f;                ///< pixels of random offset of the aim point
    std::shared_ptr<eng::SoundEvent> _sfx_impact;         ///< posted on the player at arrival

    /// Raw flight progress, every flying frame (never 1).
    eng::Signal<float> progress_raw;
    /// Eased flight progress, right after `progress_raw`.
    eng::Signal<float> progress_eased;
    /// The hit has been dealt (or there was nobody to hit).
    eng::Signal<> finished;

    /// The enemy shots are cleared: frees the projectile unless it has arrived.
    void on_projectile_killed();

    /// Whether it has arrived.
    bool is_finished() const { return _finished; }
    /// Seconds flown.
    double get_elapsed() const { return _elapsed; }
    /// The aim point, in screen pixels.
    eng::Vector2 get_aim_point() const { return _aim; }

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void place_camera_path();
    void fly(double raw);
    void arrive();

    eng::Weak<eng::Node3D> _body;
    eng::Weak<eng::Path3D> _launch;
    eng::Weak<eng::Path3D> _arrival;
    float _launch_length = 0.0f;
    float _arrival_length = 0.0f;
    eng::Vector2 _aim;
    double _elapsed = 0.0;
    bool _finished = false;
    bool _refused = false;
};
