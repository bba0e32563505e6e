/*
 * Moves a target node round a tilted circle and builds the hand scene with its glove, area and
 * health. Each frame advances a running count and turns it into a position local to the target's
 * parent. Clearing `active` freezes the count, so the motion later resumes where it stopped.
 */
#include "game/elements/enemy/bosses/goleiro/bossGoleiro/boss_goleiro_hand.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/math/quaternion.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/health/health.h"

namespace {

const eng::Vector3 DEFAULT_NORMAL(0.0f, 0.0f, 1.0f);
constexpr float HAND_RADIUS = 0.45f;
constexpr float HEALTH = 20.0f;

}  // namespace

void Boss_Goleiro_Hand::_ready() {
    // A target set before readying wins. In the scene built below the first child is the glove,
    // because it is added before the area.
    if (!target && get_child_count() > 0) target = dynamic_cast<eng::Node3D*>(get_child(0));
}

void Boss_Goleiro_Hand::restore() {
    if (Health* health = dynamic_cast<Health*>(get_node_or_null("Area3D/Health"))) health->restore();
}

eng::Vector3 Boss_Goleiro_Hand::circle_point(float c) {
    eng::Vector3 normal = circle_normal;
    // A zero normal gives no axis to turn to. The flag limits the report to one, as this runs
    // every frame.
    if (normal.is_zero_approx()) {
        if (!_reported_zero_normal)
            eng::push_error(eng::str("[boss] ", get_name(), ": a zero circle normal, the default is used"));
        _reported_zero_normal = true;
        normal = DEFAULT_NORMAL;
    }
    // The circle is laid flat around the up axis, then tilted. With the default normal and radii
    // of 1, a count of 0 gives (0, 0, 1), which turns to (0, -1, 0), the bottom of an upright
    // circle.
    const eng::Quaternion turn = eng::Quaternion::shortest_arc(eng::Vector3::UP, normal.normalized());
    return turn.xform(
        eng::Vector3(std::sin(c) * circle_multiplier.x, 0.0f, std::cos(c) * circle_multiplier.y));
}

void Boss_Goleiro_Hand::_process(double delta) {
    if (!active) return;
    count += float(delta) * time_multiplier;
    if (eng::Node3D* t = target.get()) t->set_position(circle_point(count));
}

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto hand = std::make_unique<Boss_Goleiro_Hand>();
    hand->set_name("boss_goleiro_hand");
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(HAND_RADIUS);
    // Flatter than a sphere: 0.72 high against a width of 0.9.
    mesh->set_height(HAND_RADIUS * 1.6f);
    auto* glove = hand->add_new<eng::MeshInstance3D>("Glove", mesh);
    glove->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::MAGENTA));
    auto* area = hand->add_new<eng::Area3D>("Area3D");
    area->set_monitoring(false);
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(HAND_RADIUS));
    auto* health = area->add_new<Health>("Health");
    health->max_amount = HEALTH;
    health->feedback = {glove};
    return hand;
}

const eng::SceneRegistration registration{Boss_Goleiro_Hand::SCENE_PATH, build_scene};

}  // namespace
