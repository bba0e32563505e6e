/*
 * Drives a walking enemy that is replaced by another walker when its health runs out. The base
 * class walks the node given by `get_body`, and its hooks before and after a walk switch the
 * animations. Health signals lead to `on_hit` and `on_dead`; the latter builds the replacement,
 * aims it through `send_along`, and vanishes last because it still needs this node's parent,
 * groups and body.
 */
#include "game/elements/enemy/pizza/ai_pizza_roboto_shooter.h"

#include "engine/anim/animation_player.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/elements/enemy/enemy_places.h"
#include "game/systems/graphics/animation_player_proxy.h"
#include "game/systems/health/health.h"
#include "game/systems/math/math.h"

void AI_Pizza_Roboto_Shooter::_connect_scene() {
    if (Health* own = Health::FindHealth(this, true, true)) {
        own->dead.connect(this, [this] { on_dead(); });
        own->hit.connect(this, [this] { on_hit(); });
    }
    // The notifier is optional: without it nothing here calls `on_screen_exited`.
    if (auto* screen =
            dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("Body/VisibleOnScreenNotifier3D")))
        screen->screen_exited.connect(this, &AI_Pizza_Roboto_Shooter::on_screen_exited);
}

void AI_Pizza_Roboto_Shooter::ai_ready() {
    _body = dynamic_cast<eng::Node3D*>(find_child("Body", false));
    stopped = false;
}

eng::Node3D* AI_Pizza_Roboto_Shooter::get_body() {
    // The weak reference is empty before `ai_ready` and after the body is freed; the root then
    // stands in, so callers get a node either way.
    eng::Node3D* body = _body.get();
    return body ? body : this;
}

void AI_Pizza_Roboto_Shooter::ai_physics_process(double delta) {
    ai_physics_walk_and_do(get_body(), delta);
}

void AI_Pizza_Roboto_Shooter::ai_before_walk() {
    if (AnimationPlayerProxy* proxy = simpleAnimation.get()) proxy->play(walkAnimation);
}

void AI_Pizza_Roboto_Shooter::ai_after_walk() {
    if (AnimationPlayerProxy* proxy = simpleAnimation.get()) proxy->play(idleAnimation);
}

void AI_Pizza_Roboto_Shooter::on_hit() {
    if (auto* anim = dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("AI/AnimationPlayer"))) {
        // "damaged" has to end for the queued "idle" to start, so it must not loop; the scene
        // makes it a single 0.2 s run.
        anim->play("damaged");
        anim->queue("idle");
    }
}

void AI_Pizza_Roboto_Shooter::send_along(AI_WalkAndDo& walker, eng::Vector3 direction) {
    // Both old vectors are copied first, since the turn between them is needed after the walker's
    // fields start to change.
    const eng::Vector3 velocity = walker.walkVelocity;
    const eng::Vector3 increment = walker.walkVelocityAdd;
    const eng::Vector3 unit = direction.normalized();
    eng::Vector3 turned_unit = unit;
    // A zero vector has no direction to measure an angle from, so the increment then simply points
    // along `direction`. Otherwise velocity (0,0,2) with increment (1,0,0), sent along (1,0,0),
    // becomes (2,0,0) with increment (0,0,-1): both turn by the same 90 degrees.
    if (!velocity.is_zero_approx() && !increment.is_zero_approx())
        turned_unit =
            Math::get_quaternion_rotation_between(velocity.normalized(), increment.normalized()).xform(unit);
    walker.walkVelocity = unit * velocity.length();
    walker.walkVelocityAdd = turned_unit * increment.length();
}

void AI_Pizza_Roboto_Shooter::on_dead() {
    eng::Node3D* body = get_body();
    if (vfxVanish) spawn(vfxVanish, enemy_places::in_level_or_beside(body));
    eng::Node* parent = get_parent();
    if (instantiateInPlace && parent) {
        std::unique_ptr<eng::Node> made = instantiateInPlace->instantiate();
        // Groups are copied before the node joins the tree, so it already belongs to them when it
        // enters.
        for (const std::string& group : get_groups()) made->add_to_group(group);
        eng::Node* added = parent->add_child(std::move(made));
        auto* spatial = dynamic_cast<eng::Node3D*>(added);
        auto* spawn_place = dynamic_cast<eng::Node3D*>(get_node_or_null("Body/SpawnPlace"));
        if (spatial)
            spatial->set_global_transform(spawn_place ? spawn_place->get_global_transform()
                                                      : body->get_global_transform());
        // A near-zero `spawn_direction` gives no heading, so the new walker then keeps the
        // velocity of its own scene.
        if (auto* walker = dynamic_cast<AI_WalkAndDo*>(added); walker && !spawn_direction.is_zero_approx())
            send_along(*walker, spawn_direction);
        if (Health* fresh = Health::FindHealth(added)) fresh->set_immunity_mark(NEW_WALKER_IMMUNITY);
    }
    vanish();
}
