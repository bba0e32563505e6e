/*
 * Builds a ring-shaped hazard scene and runs one burst of it per entry into the tree. Entering
 * starts play(), which opens the damage area through close_area_later(), waits for the burst
 * graphic, puts the mesh back to its resting colour and returns the node to the pool. Both
 * coroutines carry the value _life had when they began. Leaving the tree raises _life, so a
 * coroutine left over from an earlier entry ends without touching the next one.
 */
#include "game/elements/enemy/attacks/enemy_donut_explosion.h"

#include <cmath>

#include "engine/coro/await_frame.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/attacks/graphic_little_explosion.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/systems/pooling/object_pool.h"

namespace {

// The road's ring: eight boxes round a radius, one hit of a whole point each.
constexpr float RING_RADIUS = 2.0f;
constexpr float RING_WIDTH = 0.9f;
constexpr int RING_SEGMENTS = 8;
constexpr float DAMAGE = 1.0f;

std::unique_ptr<eng::Node> build_scene() {
    auto donut = std::make_unique<Enemy_DonutExplosion>();
    donut->set_name("DonutExplosion");
    donut->onColor = KV7Colors::PINK_BRIGHT;
    donut->offColor = KV7Colors::GREY_DARK;
    donut->rotated_copies_shape = RING_SEGMENTS;
    auto* area = donut->add_new<DamageArea>("DamageArea");
    area->amountDamage = DAMAGE;
    area->scores = false;
    // Length of one eighth of the circle: 2π × 2.0 / 8 ≈ 1.57, so eight boxes of this length laid
    // along the radius close the ring.
    const float arc = eng::TAU * RING_RADIUS / float(RING_SEGMENTS);
    area->add_new<eng::CollisionShape3D>(
            std::make_shared<eng::BoxShape3D>(eng::Vector3(arc, 1.0f, RING_WIDTH)))
        ->set_position(eng::Vector3(0.0f, 0.5f, RING_RADIUS));
    // Runs from radius 1.55 to 2.45, the same band the damage boxes cover at their middle.
    robot_parts::ring(donut.get(), "Mesh", RING_RADIUS - RING_WIDTH / 2, RING_RADIUS + RING_WIDTH / 2,
                      KV7Colors::GREY_DARK, eng::Vector3(0.0f, 0.05f, 0.0f))
        ->set_scale(eng::Vector3(1.0f, 0.1f, 1.0f));
    donut->add_child(Graphic_Little_Explosion::make(RING_RADIUS + RING_WIDTH / 2));
    return donut;
}

}  // namespace

void Enemy_DonutExplosion::_ready() {
    _area = dynamic_cast<DamageArea*>(find_child("DamageArea", false));
    _graphic = dynamic_cast<Graphic_Little_Explosion*>(find_child("explosion", false));
    _mesh = find_child_of_type<eng::MeshInstance3D>(false);
    if (eng::MeshInstance3D* mesh = _mesh.get()) {
        // A copy of its own, so the other rings keep their colour.
        _material = std::make_shared<eng::StandardMaterial3D>(offColor);
        mesh->set_material_override(_material);
    }
    switch_area(false);
    add_shape_copies();
    // On the first entry _enter_tree() ran before the material existed, so its colour value was
    // only stored; this applies it.
    set_color_value(_color_value);
}

// The shape already in the area counts as the first, so the loop adds one fewer than
// rotated_copies_shape. With 8 the step is 360 / 8 = 45 degrees and the copies land at 45, 90 and
// so on up to 315.
void Enemy_DonutExplosion::add_shape_copies() {
    DamageArea* area = _area.get();
    if (!area || rotated_copies_shape <= 1) return;
    auto* first = area->find_child_of_type<eng::CollisionShape3D>(false);
    if (!first) return;
    const int step_degrees = 360 / rotated_copies_shape;
    const eng::Vector3 rotation = first->get_rotation();
    for (int k = 1; k < rotated_copies_shape; ++k) {
        const float angle = eng::deg_to_rad(float(k * step_degrees));
        auto copy = first->duplicate();
        auto* shape = static_cast<eng::CollisionShape3D*>(copy.get());
        shape->set_rotation(eng::Vector3(rotation.x, angle, rotation.z));
        // Turning the box alone would spin it in place; its position has to swing about the up
        // axis by the same angle.
        shape->set_position(first->get_position().rotated(eng::Vector3::UP, angle));
        area->add_child(std::move(copy));
    }
}

void Enemy_DonutExplosion::switch_area(bool on) {
    DamageArea* area = _area.get();
    if (!area) return;
    area->set_monitoring(on);
    area->set_monitorable(on);
    area->enabled = on;
}

void Enemy_DonutExplosion::set_color_value(float value) {
    _color_value = value;
    if (_material) _material->set_albedo(offColor.lerp(onColor, value));
}

void Enemy_DonutExplosion::_enter_tree() {
    set_color_value(1.0f);
    eng::start(play(_life));
}

void Enemy_DonutExplosion::_exit_tree() {
    ++_life;
    // Shuts a window still open when the ring leaves early, because the outdated timer in
    // close_area_later() will skip it.
    switch_area(false);
}

eng::Coro<> Enemy_DonutExplosion::play(int life) {
    // Ready has run by the next physics frame, also on the first entry.
    co_await eng::next_physics_frame();
    if (life != _life) co_return;
    // Not awaited, so the damage window runs beside the graphic instead of delaying it.
    eng::start(close_area_later(life));
    if (Graphic_Little_Explosion* graphic = _graphic.get()) {
        co_await graphic->play();
        if (life != _life) co_return;
    }
    co_await eng::next_physics_frame();
    if (life != _life) co_return;
    set_color_value(0.0f);
    ObjectPool::repool_or_free(this);
}

eng::Coro<> Enemy_DonutExplosion::close_area_later(int life) {
    switch_area(true);
    co_await eng::seconds(duration * duration_collision_multiplier);
    // The wait is 0.5 × 0.25 = 0.125 seconds by default. A ring placed again within it has a new
    // _life, and this timer must not cut the new window short.
    if (life == _life) switch_area(false);
}

const eng::SceneRegistration registration{Enemy_DonutExplosion::SCENE_PATH, build_scene};
