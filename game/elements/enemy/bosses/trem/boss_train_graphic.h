#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/node_3d.h"

class Boss_Trem_Face;
class VFX_Smoke_Pillar;

/// The visible train of the third level's boss: its model with three faces, the cannon that rises and
/// glows as the train closes in and fires the killing blast, and four pairs of smoke pillars that rise
/// with the smoke progress, a pair for each quarter of it.
///
/// Parts: the faces "faceTrain" (centre), "faceTrain2" (right) and "faceTrain3" (left); "AnimationPlayer"
/// (the running animation); the cannon "canhao" with "light01" to "light04", "EnergyParticles" and
/// "LightBall"; the pillars "trem/VfxSmokePillarR" to "R4" and "L" to "L4". A part that is missing leaves
/// what it drives undone.
class Boss_Trem_Graphic : public eng::Clones<Boss_Trem_Graphic, eng::Node3D> {
public:
    /// The graphic scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/trem/boss_train_graphic";
    /// The running animation.
    static constexpr std::string_view RUN_ANIMATION = "run";
    /// The cannon's tilt about x at full progress, in degrees.
    static constexpr float CANNON_TILT_DEGREES = -60.0f;
    /// The progress is raised to this power before it tilts, lights and charges the cannon.
    static constexpr float CANNON_CURVE = 3.8f;
    /// Smoke pillar pairs.
    static constexpr int SMOKE_PAIRS = 4;

    eng::Weak<Boss_Trem_Face> face_center;
    eng::Weak<Boss_Trem_Face> face_right;
    eng::Weak<Boss_Trem_Face> face_left;
    eng::Weak<eng::AnimationPlayer> animation;
    /// The last smoke progress set.
    float old_smoke_progress = 0.0f;

    /// Tilts, charges and lights the cannon for a closeness of 0..1.
    void set_cannon_progress(float ratio01);
    /// The killing blast: the ball swells after `delay_secondary` and flies out, glowing white.
    void cannon_strike(double duration, double delay_secondary);
    /// Raises or sinks the pillar pairs whose quarter the progress crossed since the last call.
    void set_smoke_progress(float ratio01);

    /// The cannon mesh, or null.
    eng::MeshInstance3D* get_cannon() const { return _cannon.get(); }
    /// Light k (0..3), or null.
    eng::Node3D* get_light(int k) const;
    /// The charge particles, or null.
    eng::CPUParticles3D* get_particles() const { return _particles.get(); }
    /// The glowing ball, or null.
    eng::MeshInstance3D* get_light_ball() const { return _ball.get(); }
    /// The ball's material, or null.
    std::shared_ptr<eng::StandardMaterial3D> get_light_ball_material() const;
    /// Right pillar k, or left pillar k (0..3), or null.
    VFX_Smoke_Pillar* get_pillar(int k, bool right) const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Weak<eng::MeshInstance3D> _cannon;
    std::array<eng::Weak<eng::Node3D>, 4> _lights;
    eng::Weak<eng::CPUParticles3D> _particles;
    eng::Weak<eng::MeshInstance3D> _ball;
    std::array<eng::Weak<VFX_Smoke_Pillar>, SMOKE_PAIRS> _right;
    std::array<eng::Weak<VFX_Smoke_Pillar>, SMOKE_PAIRS> _left;
};
