/*
 * Flies a pooled enemy shot: walk moves it in each physics step, while collisions, expiry or
 * leaving the screen end it through vanish. That sets a flag which stops motion and further hits
 * until _exit_tree clears it for the next use. Each entry into the tree also starts a coroutine
 * that shows the creation effect and turns the graphic, and the life count tells it whether its
 * shot is still in the same life.
 */
#include "game/systems/projectile/proj_enemy_basic.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/coro/await_frame.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"

void ProjEnemyBasic::_connect_scene() {
    body_entered.connect(this, &ProjEnemyBasic::on_body_entered);
    area_entered.connect(this, &ProjEnemyBasic::on_area_entered);
    if (auto* notifier = find_child_of_type<eng::VisibleOnScreenNotifier3D>())
        notifier->screen_exited.connect(this, &ProjEnemyBasic::vanish);
}

void ProjEnemyBasic::_enter_tree() {
    Area3D::_enter_tree();
    eng::start(start_life(_life->count));
}

void ProjEnemyBasic::_exit_tree() {
    Area3D::_exit_tree();
    speedMultiplier = 1.0f;
    speedMultiplierAcceleration = 0.0f;
    _life->vanishing = false;
    ++_life->count;
}

eng::Coro<> ProjEnemyBasic::start_life(std::uint64_t life) {
    if (!is_node_ready()) co_await ready;
    _life->expiry = 0.0;
    // The frame's wait gives the shooter time to place the shot and set its velocity, which the
    // effect and the graphic's direction depend on.
    co_await eng::next_frame();
    // If the shot entered with count 3 and was reused during the wait, the count is now 4 and this
    // older start-up stops, leaving the work to the newer one.
    if (_life->count != life || !is_inside_tree()) co_return;
    if (vfx_create) InstantiateUtils::InstantiateInTree(vfx_create, this);
    auto* graphic = dynamic_cast<eng::Node3D*>(get_node_or_null("%Graphic"));
    const eng::Vector3 front = relativeVelocity.normalized();
    if (graphic && !front.is_zero_approx()) {
        // A view direction parallel to the up vector defines no basis, so nearly vertical flight
        // takes Z as up.
        const eng::Vector3 up = std::abs(front.y) > 0.99f ? eng::Vector3(0, 0, 1) : eng::Vector3::UP;
        // The new basis replaces the old one together with its scale, so the graphic's scale is
        // applied again.
        graphic->set_basis(eng::Basis::looking_at(front, up).scaled_local(graphic->get_scale()));
    }
}

void ProjEnemyBasic::walk(double delta) {
    const float dt = float(delta);
    // The velocity uses the multiplier from before this step's increase: with multiplier 1,
    // acceleration 2 and a step of 0.5 s, this step runs at 1 and the next at 2.
    const eng::Vector3 velocity = get_global_basis().xform(relativeVelocity) * speedMultiplier;
    speedMultiplier += speedMultiplierAcceleration * dt;
    eng::Vector3 displacement = velocity * dt;
    if (velocity_to_target_height != 0.0f) {
        const float height = get_position().y;
        // Only the height change is added, on top of the shot's own vertical flight. From height 2
        // toward 0.5 at 1 unit per second, a step of 0.1 s adds -0.1, and move_toward stops at the
        // target without passing it.
        displacement.y += eng::move_toward(height, target_height, velocity_to_target_height * dt) - height;
    }
    set_position(get_position() + displacement);
}

void ProjEnemyBasic::accelerate_to_been_born_in(std::uint64_t usec_mark) {
    // The subtraction is signed because a mark in the future would wrap round to a huge unsigned
    // number.
    const double elapsed = double(std::int64_t(eng::Time::ticks_usec()) - std::int64_t(usec_mark));
    walk(elapsed * 0.000001);
}

void ProjEnemyBasic::_physics_process(double delta) {
    if (_life->vanishing) return;
    walk(delta);
    if (time_to_expire <= 0.0f) return;
    _life->expiry += delta;
    if (_life->expiry >= time_to_expire) {
        explode();
        vanish();
    }
}

void ProjEnemyBasic::_process(double) {
    if (!accompany_screen || _life->vanishing) return;
    if (const LevelCameraController* rig = LevelCameraController::instance.get())
        set_position(get_position() + rig->last_frame_movement());
}

bool ProjEnemyBasic::attack(eng::Node* node) {
    auto record = std::make_shared<Health::DamageData>(amountDamage, this, false, false);
    record->immunityTime = 0.0f;
    return Health::Damage(node, record);
}

void ProjEnemyBasic::on_body_entered(eng::Node3D* body) {
    if (_life->vanishing) return;
    attack(body);
    // Solid bodies stop shots, hurt or not.
    if (explode_on_hit) {
        // The effect is placed first, while the shot still stands where it hit.
        explode();
        vanish();
    }
}

// The attack is evaluated before explode_on_hit, so a shot that flies on after hits still deals
// its damage.
void ProjEnemyBasic::on_area_entered(eng::Area3D* area) {
    if (_life->vanishing) return;
    // A shot passes through areas it cannot hurt.
    if (attack(area) && explode_on_hit) {
        explode();
        vanish();
    }
}

void ProjEnemyBasic::explode() {
    if (vfx_explode) InstantiateUtils::InstantiateInSamePlace3D(vfx_explode, this);
}

void ProjEnemyBasic::vanish() {
    if (_life->vanishing || !get_parent()) return;
    _life->vanishing = true;
    ObjectPool::repool_or_free(this);
}
