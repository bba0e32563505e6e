/*
 * Gives a walking enemy its animations, its reaction to touch and its ways out. The base class
 * does the walking and calls back before and after it, while the physics step also runs two
 * countdowns that end in vanish(). Death takes another path: the health's signal reaches
 * on_dead(), which starts a short wait before the effect and the removal. Both paths can overlap,
 * so the code checks for a deletion already queued.
 */
#include "game/elements/enemy/pizza/ai_pizza_roboto.h"

#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/elements/enemy/enemy_places.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/player_token.h"
#include "game/systems/graphics/animation_player_proxy.h"
#include "game/systems/health/health.h"

namespace {

constexpr int FRAMES_BEFORE_BURSTING = 4;

}  // namespace

void AI_Pizza_Roboto::_connect_scene() {
    if (Health* own = Health::FindHealth(this, true, true)) own->dead.connect(this, [this] { on_dead(); });
    if (auto* screen = dynamic_cast<eng::VisibleOnScreenNotifier3D*>(
            get_node_or_null("Body/VisibleOnScreenNotifier3D"))) {
        screen->screen_entered.connect(this, &AI_Pizza_Roboto::on_screen_entered);
        screen->screen_exited.connect(this, &AI_Pizza_Roboto::on_screen_exited);
    }
    if (auto* contact = dynamic_cast<DamageArea*>(get_node_or_null("Body/DamageArea")))
        contact->onDamaged.connect(this, &AI_Pizza_Roboto::on_contact_damaged);
}

void AI_Pizza_Roboto::ai_ready() {
    _body = dynamic_cast<eng::Node3D*>(find_child("Body", false));
    _contact = dynamic_cast<DamageArea*>(get_node_or_null("Body/DamageArea"));
    stopped = false;
}

// Falls back to the node itself, so callers can use the result without a null check.
eng::Node3D* AI_Pizza_Roboto::get_body() {
    eng::Node3D* body = _body.get();
    return body ? body : this;
}

void AI_Pizza_Roboto::ai_before_walk() {
    AnimationPlayerProxy* proxy = simpleAnimation.get();
    if (!proxy) {
        eng::print_line("[PIZZA] ", get_full_name(), " has no animation to walk with");
        return;
    }
    proxy->play(walkAnimation);
}

void AI_Pizza_Roboto::ai_after_walk() {
    if (AnimationPlayerProxy* proxy = simpleAnimation.get()) proxy->play(idleAnimation);
}

void AI_Pizza_Roboto::ai_physics_process(double delta) {
    // A pressable walker is for fingers to touch: its contact area holds back.
    if (DamageArea* contact = _contact.get()) contact->enabled = !pressable;
    ai_physics_walk_and_do(get_body(), delta);
    // The walk may have ended in removal; the countdowns must not act on a node that is already
    // going.
    if (is_queued_for_deletion()) return;
    // Zero or less means no time limit. With 0.01 left and a step of 0.017 the value drops to
    // -0.007, the roboto vanishes, and the return keeps the second countdown from doing it again.
    if (timeLeft > 0.0) {
        timeLeft -= delta;
        if (timeLeft <= 0.0) {
            vanish();
            return;
        }
    }
    if (_never_seen_countdown > 0.0) {
        _never_seen_countdown -= delta;
        if (_never_seen_countdown <= 0.0) {
            eng::print_line("[PIZZA] ", get_full_name(), " was never seen: it goes");
            vanish();
        }
    }
}

void AI_Pizza_Roboto::ai_physics_on_collision(eng::Node3D* collider) {
    auto* finger = dynamic_cast<PlayerToken*>(collider);
    // A finger touching a pressable roboto kills it, and the base class does not get to handle
    // that collision.
    if (pressable && finger) {
        if (Health* own = get_health()) own->damage_kill(finger, true);
        return;
    }
    AI_WalkAndDo::ai_physics_on_collision(collider);
}

// Hurting something by contact uses the roboto up: it kills itself through its own health.
void AI_Pizza_Roboto::on_contact_damaged() {
    if (Health* own = get_health()) own->damage_kill(this, false);
}

void AI_Pizza_Roboto::on_dead() {
    eng::start(burst_later());
}

eng::Coro<> AI_Pizza_Roboto::burst_later() {
    co_await eng::frames(FRAMES_BEFORE_BURSTING);
    // Something else, such as a countdown, may have removed it during the four frames; stopping
    // here avoids a second ending.
    if (is_queued_for_deletion()) co_return;
    // The effect is placed from the body, so it has to be spawned before the node is freed.
    // Without an effect the roboto is simply removed.
    if (vfxOnVanish) spawn(vfxOnVanish, enemy_places::in_level_or_beside(get_body()));
    queue_free();
}
