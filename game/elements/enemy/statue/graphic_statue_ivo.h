#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/tween.h"
#include "engine/coro/await_signal.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "game/systems/qor3d.h"

/// The statue of Ivo, shared by the fake statues and the statue boss: a base, a body and a head with a
/// glowing eye that holds the shot origin. It jitters when shaken (only while the shake value changes),
/// trembles from base to head in a wave, tilts its base and body toward a direction and back, sneezes
/// its particles, and can take a broken face and a broken material.
///
/// Parts: "estatua_ivo_base", ".../estatua_ivo_corpo", ".../estatua_ivo_cabeca" and
/// ".../estatua_ivo_olho" with "InstantiatePlace" under it; "PositionHead_A" (intact) and
/// "PositionHead_B" (broken) under the body.
class Graphic_Statue_Ivo : public eng::Clones<Graphic_Statue_Ivo, QOR3D> {
public:
    /// The statue model scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/statue/graphic_ivo_estatua";

    std::shared_ptr<eng::Material> material_ok;         ///< the intact look
    std::shared_ptr<eng::Material> material_destroyed;  ///< the broken look
    std::vector<eng::Weak<eng::CPUParticles3D>> sneezers_big;
    std::vector<eng::Weak<eng::CPUParticles3D>> sneezers_small;
    std::shared_ptr<eng::Curve> shake_default_curve;  ///< wave force share of `set_wave_shake_default`

    /// Lights or darkens the eye with an emission energy of `force`; the eye gets its own material first.
    void set_eyes(bool set_enabled, float force = 4.0f);
    /// The wave position (0 at the base, 1 at the head) and the force of the tremble.
    void set_wave_shake(float wave01, eng::Vector3 shake_force);
    /// `set_wave_shake(1, shake_default_curve(wave01) × shake_force)`.
    void set_wave_shake_default(float wave01, eng::Vector3 shake_force = eng::Vector3(1.5f, 0.0f, 0.75f));
    /// A jitter of `max_distance` that fades out over `duration` (ease out, quartic).
    void shake(double duration, float max_distance);
    /// Tilts base and body toward `where` and back (sine).
    void tilt(eng::Vector3 where, double duration_in, double duration_out);
    void sneeze_small();
    void sneeze_big();
    /// The shot origin in the eye.
    eng::Node3D* get_instantiate_place() const;
    /// The head's pose between intact (0) and broken (1).
    void set_head_rotation(float value);
    float get_head_rotation() const { return _head_rotation; }
    /// Breaks the face over 2 s (ease out, bounce); ends with its tween.
    eng::Coro<> destroyed_face();
    void destroyed_face_immediate() { set_head_rotation(1.0f); }
    /// Puts `m` on surface 0 of base, body and head.
    void apply_material(const std::shared_ptr<eng::Material>& m);
    void apply_ok_material() { apply_material(material_ok); }
    void apply_destroyed_material() { apply_material(material_destroyed); }

    float get_shake() const { return _shake; }
    void set_shake(float value) { _shake = value; }
    float get_tilt() const { return _tilt; }
    void set_tilt(float value) { _tilt = value; }
    /// The eye's own material, once made.
    const std::shared_ptr<eng::StandardMaterial3D>& get_eye_material() const { return _eye_material; }
    /// The part positions recorded when ready: base, body, head, eye.
    const std::vector<eng::Vector3>& get_rest_positions() const { return _rest; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::MeshInstance3D* part(int index) const;
    static void restart(const std::vector<eng::Weak<eng::CPUParticles3D>>& emitters);

    std::vector<eng::Vector3> _rest;
    float _head_rotation = 0.0f;
    float _shake = 0.0f;
    float _shake_last = 0.0f;
    eng::Vector3 _tilt_direction;
    float _tilt = 0.0f;
    float _tilt_last = 0.0f;
    float _wave = 0.0f;
    eng::Vector3 _wave_force;
    std::shared_ptr<eng::StandardMaterial3D> _eye_material;
    std::shared_ptr<eng::Tween> _shake_tween;
    std::shared_ptr<eng::Tween> _tilt_tween;
};
