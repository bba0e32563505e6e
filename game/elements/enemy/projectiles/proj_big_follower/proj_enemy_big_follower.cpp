/*
 * Moves the shot by differences: a tween writes a running offset into `_life->burst`, and
 * `_process` adds to the global position whatever that offset gained since the last frame, plus
 * what the locked node moved. `_enter_tree` starts `routine`, the coroutine that orders the
 * bursts, turns and pauses, and hands it the current life number. `_exit_tree` raises that number,
 * so a routine still waiting from before finds itself outdated and returns. Signals wired in
 * `_connect_scene` end the shot through `vanish`, and the contact handlers wait for `can_die`,
 * which the routine sets after its first pause.
 */
#include "game/elements/enemy/projectiles/proj_big_follower/proj_enemy_big_follower.h"

#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/math/aabb.h"
#include "engine/math/basis.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/player.h"
#include "game/systems/pooling/object_pool.h"

namespace {

constexpr float RADIUS = 0.6f;
constexpr float SHORTEST_DIRECTION = 0.1f;
const eng::Vector3 FORWARD(0.0f, 0.0f, 1.0f);

std::unique_ptr<eng::Node> build_scene() {
    auto shot = std::make_unique<ProjEnemyBigFollower>();
    shot->set_name("ProjEnemyBigFollower");
    shot->add_to_group("enemy_projectile");
    shot->firstBurstDistance = 4.0f;
    shot->firstBurstDuration = 0.8f;
    shot->delay = 0.6f;
    shot->distanceBurst = 5.0f;
    shot->durationBurst = 1.0f;
    shot->direction_style = ProjEnemyBigFollower::Direction::GoPlayer;

    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(RADIUS);
    mesh->set_height(RADIUS * 2.0f);
    auto material = std::make_shared<eng::StandardMaterial3D>(KV7Colors::MAGENTA);
    material->set_emission_enabled(true);
    material->set_emission(KV7Colors::MAGENTA_VERY_BRIGHT);
    shot->add_new<eng::MeshInstance3D>("Graphic", mesh)->set_material_override(material);

    auto* damage = shot->add_new<DamageArea>("DamageArea");
    damage->amountDamage = 1.0f;
    damage->scores = false;
    damage->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(RADIUS));
    auto* vanish = shot->add_new<eng::Area3D>("VanishArea");
    // 0.6 * 0.8 gives a radius of 0.48, inside the damage sphere of 0.6, so something coming from
    // outside reaches the damage area before it can end the shot.
    vanish->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(RADIUS * 0.8f));
    auto* notifier = shot->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    notifier->set_aabb(
        eng::AABB(eng::Vector3(-RADIUS, -RADIUS, -RADIUS), eng::Vector3(2 * RADIUS, 2 * RADIUS, 2 * RADIUS)));
    return shot;
}

}  // namespace

int ProjEnemyBigFollower::_shot_count = 0;

void ProjEnemyBigFollower::_connect_scene() {
    if (auto* notifier = find_child_of_type<eng::VisibleOnScreenNotifier3D>())
        notifier->screen_exited.connect(this, &ProjEnemyBigFollower::vanish);
    if (auto* area = dynamic_cast<eng::Area3D*>(get_node_or_null("VanishArea"))) {
        area->area_entered.connect(this, &ProjEnemyBigFollower::on_area_entered);
        area->body_entered.connect(this, &ProjEnemyBigFollower::on_body_entered);
    }
}

void ProjEnemyBigFollower::_ready() {
    set_name(eng::str("shot_", _shot_count++));
}

void ProjEnemyBigFollower::_enter_tree() {
    GameElement::_enter_tree();
    _life->can_die = false;
    // Equal values make the first frame's burst movement zero, whatever the offset holds at this
    // point.
    _life->burst_last = _life->burst;
    eng::start(routine(_life->routine));
}

void ProjEnemyBigFollower::_exit_tree() {
    GameElement::_exit_tree();
    ++_life->routine;
}

// Adding differences rather than setting a position lets burst and lock work in the same frame: an
// offset that grew by 0.3 and a node that moved 0.1 the same way shift the shot by 0.4.
void ProjEnemyBigFollower::_process(double) {
    eng::Vector3 move = _life->burst - _life->burst_last;
    _life->burst_last = _life->burst;
    if (const eng::Node3D* node = _life->lock.get()) {
        const eng::Vector3 now = node->get_global_position();
        move += now - _life->lock_last;
        _life->lock_last = now;
    }
    set_global_position(get_global_position() + move);
}

void ProjEnemyBigFollower::lock_in_vector(eng::Node3D* node, eng::Vector3 direction, bool only_positive) {
    _life->lock = node;
    _life->lock_direction = direction;
    _life->lock_only_positive = only_positive;
    // Without a fresh starting point the next frame would add the node's whole distance from an
    // old `lock_last` as one jump.
    if (node) _life->lock_last = node->get_global_position();
}

void ProjEnemyBigFollower::unlock() {
    _life->lock = nullptr;
}

eng::Coro<> ProjEnemyBigFollower::routine(std::uint64_t number) {
    // `burst` reads facing and height when it starts, so a position or direction set during the
    // entering frame still counts for the first burst.
    co_await eng::next_frame();
    // The shot may have left the tree, or begun another life, during a wait; hence this check
    // after the waits in this routine.
    if (!current(number)) co_return;
    co_await burst(firstBurstDistance, firstBurstDuration);
    if (!current(number)) co_return;
    const bool bursts_take_time = distanceBurst > 0.0f && durationBurst > 0.0f;
    while (true) {
        // The heading is chosen before the pause and not updated during it, so the burst flies
        // toward where the finger was `delay` seconds earlier.
        redirect_to(turn_direction());
        if (delay > 0.0f) {
            co_await eng::seconds(delay);
            if (!current(number)) co_return;
        }
        if (always_unlock_on_redirect) unlock();
        _life->can_die = true;
        co_await burst(distanceBurst, durationBurst);
        if (!current(number)) co_return;
        // A pass that took no time would spin within the frame.
        if (delay <= 0.0f && !bursts_take_time) {
            co_await eng::next_frame();
            if (!current(number)) co_return;
        }
    }
}

eng::Coro<> ProjEnemyBigFollower::burst(float distance, float duration) {
    if (distance <= 0.0f || duration <= 0.0f) co_return;
    // Column 2 of the basis is the shot's +Z; its negative is the way `redirect_to` faces it.
    const eng::Vector3 forward = -get_global_basis().get_column(2).normalized();
    // With `idealHeight` 0.25, a shot at height 0.65 gets a rise of -0.4, spread over the burst by
    // the same curve as the forward movement.
    const float rise = idealHeight - get_global_position().y;
    // The tween carries on from the offset reached so far. Starting again at zero would make
    // `_process` take back the earlier bursts.
    const eng::Vector3 from = _life->burst;
    const eng::Vector3 to = from + forward * distance + eng::Vector3(0.0f, rise, 0.0f);
    auto tween = create_tween();
    tween
        ->tween_method(eng::Callable<void(eng::Vector3)>(this, &ProjEnemyBigFollower::set_burst), from, to,
                       duration)
        .set_ease(eng::Ease::Out)
        .set_trans(trans);
    co_await tween->finished;
}

eng::Vector3 ProjEnemyBigFollower::turn_direction() const {
    if (direction_style == Direction::GoForward) return FORWARD;
    return Player::get_closest_direction(get_global_position(), true, FORWARD).normalized();
}

void ProjEnemyBigFollower::redirect_to(eng::Vector3 direction) {
    if (direction.length() < SHORTEST_DIRECTION) direction = FORWARD;
    direction.y = 0.0f;
    // A second check is needed after flattening: (0, 1, 0) has length 1 and passes the first, but
    // leaves a zero vector that `looking_at` could not face along.
    if (direction.is_zero_approx()) direction = FORWARD;
    set_global_basis(eng::Basis::looking_at(direction.normalized(), eng::Vector3::UP));
}

void ProjEnemyBigFollower::vanish() {
    // Leaving the screen and touching something can both lead here; a shot that has already lost
    // its parent is not handed back again.
    if (!get_parent()) return;
    ObjectPool::repool_or_free(this);
}

void ProjEnemyBigFollower::on_area_entered(eng::Area3D*) {
    if (!_life->can_die) return;
    explode();
    vanish();
}

void ProjEnemyBigFollower::on_body_entered(eng::Node3D*) {
    if (!die_on_touch_anything || !_life->can_die) return;
    explode();
    vanish();
}

namespace {
const eng::SceneRegistration registration{ProjEnemyBigFollower::SCENE_PATH, build_scene};
}  // namespace
