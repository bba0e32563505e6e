#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/path_3d.h"
#include "engine/anim/path_follow_3d.h"
#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

class FinalLaserMesh;
class ZkEvent3DLoop;

/// Ivo's laser: a beam along the node's +Z whose centre line is a travelling sine wave, rebuilt every
/// frame while it charges or fires and frozen while it is off. It charges at half width, fires at full
/// width with its ball, light and damage on, and narrows to nothing when switched off. A damage point
/// runs the whole beam four times a second in every mode and hurts only while the beam fires.
class FinalLaser : public eng::Clones<FinalLaser, eng::Node3D> {
public:
    /// The laser scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/projectiles/final_laser/final_laser";

    enum class Mode : std::uint8_t { NONE, PRE, ON };

    // Settings
    eng::Weak<ZkEvent3DLoop> sfx_charge;  ///< the charging loop
    eng::Weak<ZkEvent3DLoop> sfx_on;      ///< the firing loop
    float length = 30.0f;
    float squig_amplitude = 3.0f;              ///< full sideways amplitude of the main wave
    float squig_sub_amplitude = 1.5f;          ///< full amplitude of the fine wobble
    float length_frequency_multiplier = 2.0f;  ///< radians of main-wave phase per unit of length
    float frequency = 0.5f;                    ///< radians of phase per second
    float sub_frequency = 4.0f;                ///< frequency factor of the fine wobble
    eng::Weak<eng::PathFollow3D> damage;       ///< carries the beam's damage areas
    std::vector<eng::Weak<eng::PathFollow3D>> followers_graphic;
    // Parts
    eng::Weak<eng::Path3D> path;
    eng::Weak<FinalLaserMesh> laser_mesh;
    eng::Weak<eng::Node3D> light;
    eng::Weak<eng::Node3D> ball;

    /// The fine wobble's amplitude.
    float sub_amplitude = 0.0f;
    /// The curve is rebuilt only while true.
    bool keep_changing_path = false;
    /// The wave's phase, never reset.
    float t = 0.0f;

    /// Every mode change: true only for ON.
    eng::Signal<bool> set_laser;
    /// The main wave's amplitude as a share of `squig_amplitude`.
    eng::Signal<float> squiggly_value;

    FinalLaser() = default;
    /// A copy has the settings; it finds its parts by name when it becomes ready.
    FinalLaser(const FinalLaser& other);

    float get_amplitude() const { return _amplitude; }
    /// Stores the main wave's amplitude and reports its share.
    void set_amplitude(float value);
    Mode get_mode() const { return _mode; }
    void set_mode(Mode mode);
    /// Tweens both amplitudes to full (or 0): the main wave over `time`, the wobble over half of it.
    void set_squiggly(bool on, double time);
    /// A squiggle that rises to `intensity01` of full and dies away; the wobble fades three times as long.
    void make_squiggly_treat(float intensity01, double time, float percentage_in = 0.25f);
    /// Enables or disables every damage area right under a damage follower.
    void set_colliding(bool colliding);
    /// A point of the wave at phase `curve`, `where_in_curve` units along the beam.
    eng::Vector3 get_point_pos(float curve, float where_in_curve) const;
    /// The wave's direction there.
    eng::Vector3 get_point_dir(float curve, float where_in_curve, bool positive) const;
    /// Rebuilds the curve for phase `t`.
    void rebuild_curve();
    /// Whether the damage areas may hurt.
    bool is_colliding() const { return _colliding; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void find_parts();

    Mode _mode = Mode::NONE;
    float _amplitude = 0.0f;
    bool _colliding = false;
};
