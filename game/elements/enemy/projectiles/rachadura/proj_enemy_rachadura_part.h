#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "game/systems/qor3d.h"

class DamageArea;

/// The stones of a crack's part: they rise out of the ground as it opens.
class ProjEnemyRachaduraStones : public eng::Clones<ProjEnemyRachaduraStones, eng::Node3D> {
public:
    /// 0 under the ground, 1 fully out.
    void set_progress(float value);
    float get_progress() const { return _progress; }

private:
    float _progress = 0.0f;
};

/// One part of a ground crack: it bursts open with stones, hurts fingers only from 0.25 s to `time_in`
/// after it appeared, lies open, closes over `time_out` and frees itself 4 s after it appeared, or as soon
/// as it leaves the screen.
class ProjEnemyRachaduraPart : public eng::Clones<ProjEnemyRachaduraPart, QOR3D> {
public:
    /// The part scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/projectiles/rachadura/proj_enemy_rachadura_part";
    /// Seconds after it appeared from which it hurts.
    static constexpr double HURTS_FROM = 0.25;

    eng::Weak<eng::MeshInstance3D> mesh;
    double time_in = 0.35;
    double time_there = 2.65;
    double time_out = 1.0;
    std::shared_ptr<eng::SoundEvent> sound;

    /// Its area, "Area", that hurts.
    DamageArea* get_area() const;
    /// Whether its area can hurt now.
    bool is_hurting() const { return _hurting; }
    /// Connected to its notifier.
    void _on_visible_on_screen_notifier_3d_screen_exited();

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
    void set_hurting(bool on);

    double _physics_clock = 0.0;
    double _clock = 0.0;
    float _mesh_rest_z = 0.0f;
    bool _hurting = true;
};
