/*
 * Shows, hides and refills a weak point and builds its scene, in which the health child must keep
 * the name "WeakPointHealth" because `get_health`, and through it `revive`, finds it by that name.
 */
#include "game/elements/enemy/bosses/trem/boss_trem_weak_point.h"

#include <memory>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/health/health.h"

void Boss_Trem_WeakPoint::set_active(bool active) {
    set_visible(active);
    if (auto* shape = find_child_of_type<eng::CollisionShape3D>(false)) shape->set_disabled(!active);
    // Relative to where the body stands, and activation does not raise it again: from y = 2 one
    // deactivation gives -8, a second -18.
    if (!active) set_position(get_position() - eng::Vector3(0.0f, DROP, 0.0f));
}

// Leaves visibility and shape alone, so bringing back a spent point takes this and `set_active`.
void Boss_Trem_WeakPoint::revive() {
    if (Health* h = get_health()) h->restore();
}

Health* Boss_Trem_WeakPoint::get_health() const {
    return dynamic_cast<Health*>(get_node_or_null("WeakPointHealth"));
}

namespace {

constexpr float RADIUS = 0.6f;

std::unique_ptr<eng::Node> build_scene() {
    auto point = std::make_unique<Boss_Trem_WeakPoint>();
    point->set_name("boss_trem_weak_point");
    point->add_new<Health>("WeakPointHealth")->max_amount = 6.0f;
    // 1.2 units a side, so the box just encloses the sphere of radius 0.6.
    point->add_new<eng::CollisionShape3D>(
        std::make_shared<eng::BoxShape3D>(eng::Vector3(1.0f, 1.0f, 1.0f) * RADIUS * 2.0f));
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(RADIUS);
    mesh->set_height(RADIUS * 2.0f);
    point->add_new<eng::MeshInstance3D>("Mesh", mesh)
        ->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::RED_LIGHT));
    return point;
}

const eng::SceneRegistration registration{Boss_Trem_WeakPoint::SCENE_PATH, build_scene};

}  // namespace
