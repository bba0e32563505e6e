#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/math/color.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"

/// Zur's shield in front of the lollipop boss: while on, its collision stands between the fingers' shots
/// and the boss. Every shot that meets it flashes it white; a finger it hurts flashes it red. The flashes
/// drive the mesh's "Light2" colour and "Transparency" (mirrored on its material so the glass shows them).
///
/// Parts: the mesh "Mesh", the collision "CollisionShape3D", the health "Health" that every shot offered
/// lands on (so it ends there), the hit area "HitArea", the damage area "DamageArea" and the sounds
/// "EnableSFX", "DisableSFX" and "ReflectSFX".
class Element_ZurShield : public eng::Clones<Element_ZurShield, eng::StaticBody3D> {
public:
    float min_transparency = 0.0f;
    float max_transparency = 1.0f;
    eng::Color hit_color;
    eng::Color damage_color;
    eng::Weak<eng::MeshInstance3D> mesh;
    eng::Weak<eng::CollisionShape3D> collision;

    Element_ZurShield();

    /// On or off; with `sound`, the enable or disable sound, also when nothing changes.
    void set_on(bool on, bool sound = true);
    bool is_on() const { return _run->on; }
    /// The white flash and the reflect sound.
    void try_hit();
    /// The red flash of a finger hurt by it.
    void on_damaged();

    eng::Color get_light() const;
    float get_transparency() const;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;

private:
    void flash(eng::Color color, float transparency, eng::Color back_to, double color_seconds,
               float transparency_end);
    void set_light(eng::Color color);
    void set_transparency(float value);
    void post(const char* sound);

    struct Run {
        bool on = false;
        eng::Color default_color;
        std::shared_ptr<eng::Tween> flash;
    };
    eng::RunState<Run> _run;
};
