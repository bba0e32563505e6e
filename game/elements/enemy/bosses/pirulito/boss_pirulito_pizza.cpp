/*
 * Moves the body apart from the root node, which these methods leave in place. Entering the scene
 * starts one coroutine for the drop and the dance; the `come_from` methods displace the body at
 * once and start another that slides it back. Death and leaving the screen both free the whole
 * node, but only death spawns an explosion.
 */
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_pizza.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/physics/ray_cast_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/systems/graphics/animation_player_proxy.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

constexpr double SLIDE_SECONDS = 1.0;
constexpr double SLIDE_DELAY = 0.025;
constexpr double SLIDE_DELAY_RANDOM = 2.0;
constexpr double DANCE_DELAY_RANDOM = 0.25;

}  // namespace

void Boss_Pirulito_Pizza::_connect_scene() {
    if (Health* health = Health::FindHealth(this, true, true))
        health->dead_parameterless.connect(this, &Boss_Pirulito_Pizza::on_health_dead);
    // Every notifier found is connected, so the first one to leave the screen removes the pizza.
    for (eng::VisibleOnScreenNotifier3D* notifier : find_children_of_type<eng::VisibleOnScreenNotifier3D>())
        notifier->screen_exited.connect(this, &Boss_Pirulito_Pizza::on_screen_exited);
}

void Boss_Pirulito_Pizza::_ready() {
    eng::start(drop_then_dance());
}

eng::Coro<> Boss_Pirulito_Pizza::drop_then_dance() {
    co_await eng::next_frame();
    eng::Node3D* b = body.get();
    if (auto* ray = b ? dynamic_cast<eng::RayCast3D*>(b->get_node_or_null("RayCast3D")) : nullptr) {
        // The ray is updated at once so that its result belongs to the body's present position.
        // With no ground hit the body keeps its height.
        ray->force_raycast_update();
        if (ray->is_colliding()) b->set_global_position(ray->get_collision_point());
    }
    // A random wait of up to 0.25 s keeps pizzas that appear together from dancing in step.
    co_await eng::seconds(eng::randf() * DANCE_DELAY_RANDOM);
    if (AnimationPlayerProxy* proxy = dance.get()) proxy->play("PIZZA_SHOOTER_DANCE");
}

void Boss_Pirulito_Pizza::come_from_left() {
    if (const eng::Node3D* b = body.get())
        come_from(b->get_global_position() - eng::Vector3(SLIDE_DISTANCE, 0.0f, 0.0f));
}

void Boss_Pirulito_Pizza::come_from_right() {
    if (const eng::Node3D* b = body.get())
        come_from(b->get_global_position() + eng::Vector3(SLIDE_DISTANCE, 0.0f, 0.0f));
}

void Boss_Pirulito_Pizza::come_from(eng::Vector3 origin) {
    eng::Node3D* b = body.get();
    if (!b) return;
    // Read before the body is moved, since this is where the slide must end. For a body at x = 2
    // coming from the left, the origin is x = -6 and the target stays 2.
    const eng::Vector3 target = b->get_global_position();
    b->set_global_position(eng::Vector3(origin.x, target.y, origin.z));
    eng::start(slide(target));
}

eng::Coro<> Boss_Pirulito_Pizza::slide(eng::Vector3 target) {
    co_await eng::next_frame();
    // Fetched again because the weak reference may have emptied during the wait.
    eng::Node3D* b = body.get();
    if (!b) co_return;
    auto tween = create_tween();
    tween->tween_property(b, eng::prop::global_position, target, SLIDE_SECONDS)
        .set_delay(SLIDE_DELAY + eng::randf() * SLIDE_DELAY_RANDOM)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::Out);
}

void Boss_Pirulito_Pizza::on_health_dead() {
    // Spawned while this node still exists to serve as the reference; without a scene the pizza
    // just disappears.
    if (explosion_scene) InstantiateUtils::InstantiateInTree(explosion_scene, this);
    queue_free();
}

void Boss_Pirulito_Pizza::on_screen_exited() {
    queue_free();
}
