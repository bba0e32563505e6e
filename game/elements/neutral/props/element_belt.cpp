/*
 * Makes the belt appear to run by shifting its material's texture offset: a move of 2 along x adds
 * 0.106 to the offset's y.
 */
#include "game/elements/neutral/props/element_belt.h"

#include "engine/anim/animation_player.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"

void Element_Belt::set_animation_off() {
    if (auto* player = find_child_of_type<eng::AnimationPlayer>(false)) player->stop();
}

void Element_Belt::walk(eng::Vector3 delta) {
    if (delta.is_zero_approx()) return;
    auto* belt = dynamic_cast<eng::MeshInstance3D*>(get_node_or_null("belt"));
    // The active material itself is changed, not a copy, so meshes that share it scroll together.
    auto material =
        belt ? std::dynamic_pointer_cast<eng::StandardMaterial3D>(belt->get_active_material(0)) : nullptr;
    if (!material) return;
    eng::Vector3 offset = material->get_uv1_offset();
    // The offset adds up over calls, and a negative x runs it backwards.
    offset.y += delta.x * walk_multiplier;
    material->set_uv1_offset(offset);
}
