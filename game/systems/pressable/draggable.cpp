/*
 * Builds the drag stone scene and moves its body after a finger. A press remembers the finger's
 * token and position; each physics frame then turns the token's movement into a step, or, with no
 * token, lets the stone glide on the remembered drag velocity. Every step passes through the same
 * chain: `walk` flattens and caps it, `test_and_get_distance` bends it along what the body meets,
 * and `move_stuff` checks the result once more before it moves anything.
 */
#include "game/systems/pressable/draggable.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/player/player_token.h"
#include "game/systems/utils/log_utils.h"

namespace {

// The longest step in one physics frame.
constexpr float MAX_STEP = 1.0f;
// The motion test's margin.
constexpr float SAFE_MARGIN = 0.0001f;
constexpr int MAX_COLLISIONS = 3;
// The drag velocity moves this share of the way toward the finger's velocity every frame.
constexpr float DRAG_VELOCITY_BLEND = 0.5f;

// The stone: a body on layer 2 that stops at walls (layer 3); its shape cast is a little smaller, so a stone
// resting against a wall may still slide along it.
constexpr std::uint32_t STONE_LAYER = 1u << 1;
constexpr std::uint32_t WALL_LAYER = 1u << 2;
const eng::Vector3 STONE_SIZE(1.4f, 1.0f, 1.4f);
// The cast box is 1.4 * 0.9 = 1.26 wide, which leaves 0.07 free on each side.
constexpr float CAST_SHRINK = 0.9f;
const eng::Color STONE_COLOR(0.55f, 0.52f, 0.5f);

std::unique_ptr<eng::Node> build_scene() {
    auto stone = std::make_unique<Draggable>();
    stone->set_name("Draggable");
    auto* drag_body = stone->add_new<eng::StaticBody3D>("Drag Body");
    drag_body->set_collision_layer(STONE_LAYER);
    drag_body->set_collision_mask(WALL_LAYER);
    // Raised by half its height, so the box spans 0 to 1 above the root and the body's position
    // lies 0.5 above the ground.
    drag_body->set_position(eng::Vector3(0, STONE_SIZE.y / 2, 0));
    drag_body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(STONE_SIZE));
    auto* cast = drag_body->add_new<eng::ShapeCast3D>("ShapeCast3D");
    cast->set_shape(std::make_shared<eng::BoxShape3D>(STONE_SIZE * CAST_SHRINK));
    cast->set_collision_mask(WALL_LAYER);
    // The cast need not run every frame: `move_stuff` forces an update for the step at hand.
    cast->set_enabled(false);
    // The area moves with the body, so a finger finds the stone where it now is.
    auto* area = drag_body->add_new<eng::Area3D>("Area3D");
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(STONE_SIZE));
    stone->pressable_area = area;
    stone->body = drag_body;
    auto* walk_together = stone->add_new<eng::Node3D>("WalkTogether");
    auto* scaler = walk_together->add_new<eng::Node3D>("Scaler");
    auto mesh = std::make_shared<eng::CylinderMesh>();
    mesh->set_top_radius(STONE_SIZE.x * 0.45f);
    mesh->set_bottom_radius(STONE_SIZE.x * 0.5f);
    mesh->set_height(STONE_SIZE.y);
    auto* shown = scaler->add_new<eng::MeshInstance3D>("Stone", mesh);
    shown->set_position(eng::Vector3(0, STONE_SIZE.y / 2, 0));
    shown->set_material_override(std::make_shared<eng::StandardMaterial3D>(STONE_COLOR));
    auto* squish = stone->add_new<Feedback_Squish>("SquishFeedback");
    squish->scaler = scaler;
    return stone;
}

}  // namespace

void Draggable::_ready() {
    Pressable::_ready();
    _walk_together = dynamic_cast<eng::Node3D*>(get_node_or_null("WalkTogether"));
    _shape_cast = dynamic_cast<eng::ShapeCast3D*>(get_node_or_null("Drag Body/ShapeCast3D"));
    _squish = dynamic_cast<Feedback_Squish*>(get_node_or_null("SquishFeedback"));
    // The chain stops at the first missing part, so with two gone only the earlier one is named.
    const char* missing = !body.get()             ? "no body"
                          : !_walk_together.get() ? "no child \"WalkTogether\""
                          : !_shape_cast.get()    ? "no child \"Drag Body/ShapeCast3D\""
                          : !_squish.get()        ? "no child \"SquishFeedback\""
                                                  : nullptr;
    if (missing) LogUtils::log_error(eng::str("[DRAGGABLE] ", get_name(), " has ", missing));
}

// Steps move the body and not the root, so the root's own position no longer tells where the stone
// is once it has been dragged.
eng::Vector3 Draggable::get_pos() const {
    const eng::PhysicsBody3D* moved = body.get();
    return moved ? moved->get_global_position() : get_global_position();
}

void Draggable::_start_pressing(const Player::Touch& touch) {
    if (Feedback_Squish* squish = _squish.get()) eng::start(squish->squish());
    PlayerToken* token = touch->instance.get();
    _dragging = token;
    // Movement is counted from where the finger is now; otherwise the first frame would include
    // the jump from the end of the previous drag.
    if (token) _last_position = token->get_global_position();
}

void Draggable::_end_pressing(const Player::Touch&) {
    if (Feedback_Squish* squish = _squish.get()) eng::start(squish->unsquish());
    // The drag velocity is kept, because the glide starts from it.
    _dragging = nullptr;
}

void Draggable::_physics_process(double delta) {
    // A zero delta must not get past here: the finger's movement is divided by it below.
    if (stopped || delta <= 0.0) return;
    const float dt = float(delta);
    // The token is held weakly, so if it is freed during a press the stone goes over to gliding.
    if (const PlayerToken* token = _dragging.get()) {
        const eng::Vector3 position = token->get_global_position();
        eng::Vector3 moved = position - _last_position;
        moved.y = 0.0f;
        _last_position = position;
        // Blending evens out jerky input: from rest, with the finger at a steady 4 units per
        // second, the velocity becomes 2, then 3, then 3.5.
        _drag_velocity = _drag_velocity.lerp(moved / dt, DRAG_VELOCITY_BLEND);
        // The pull closes the gap left by refused or shortened steps: an offset of 0.5 at 60
        // frames per second adds 0.5 * 6 / 60 = 0.05 units. Its vertical part is removed in
        // `walk`.
        const eng::Vector3 pull = (position - get_pos()) * suck_towards_finger_velocity * dt;
        walk(moved + pull);
    } else {
        walk(_drag_velocity * drag_velocity_multiplier * dt);
        // The decay works on the full velocity, not on the reduced share: from 10 units per second
        // the glide starts at 4 and ends after 2 seconds.
        _drag_velocity = _drag_velocity.move_toward(eng::Vector3::ZERO, decay_velocity * dt);
    }
}

void Draggable::walk(eng::Vector3 distance) {
    // Flattening comes before the cap, so a vertical part cannot use up the allowed length.
    distance.y = 0.0f;
    distance = distance.limit_length(MAX_STEP);
    if (distance.is_zero_approx()) return;
    move_stuff(test_and_get_distance(distance));
}

eng::Vector3 Draggable::test_and_get_distance(eng::Vector3 distance) {
    eng::PhysicsBody3D* moved = body.get();
    if (!moved) return distance;
    // This only tests the motion; the body itself is moved in `move_stuff`.
    const std::optional<eng::KinematicCollision3D> hit =
        moved->move_and_collide(distance, true, SAFE_MARGIN, false, MAX_COLLISIONS);
    if (!hit) return distance;
    eng::Vector3 travel = hit->get_travel();
    // The body never climbs or sinks: a travel that would is dropped.
    if (travel.y != 0.0f) travel = eng::Vector3::ZERO;
    eng::Vector3 rest = hit->get_remainder();
    // Sliding removes the part that points into the surface: a rest of (0.3, 0, 0.4) against a
    // wall with normal (-1, 0, 0) becomes (0, 0, 0.4).
    for (int i = 0; i < hit->get_collision_count(); ++i) rest = rest.slide(hit->get_normal(i));
    return travel + rest;
}

void Draggable::move_stuff(eng::Vector3 distance) {
    eng::PhysicsBody3D* moved = body.get();
    if (!moved) return;
    if (eng::ShapeCast3D* cast = _shape_cast.get()) {
        cast->set_target_position(distance);
        cast->force_shapecast_update();
        // The slid rest was not part of the motion test, so the final step is checked here. A
        // refusal leaves both nodes in place and their offset intact.
        if (cast->is_colliding()) {
            eng::print_rich("[color=white]shape cast hit! Denied![/color]");
            return;
        }
    }
    moved->set_global_position(moved->get_global_position() + distance);
    if (eng::Node3D* together = _walk_together.get())
        together->set_global_position(together->get_global_position() + distance);
}

const eng::SceneRegistration registration{Draggable::SCENE_PATH, build_scene};
