/*
 * Moves one member shot away from its parent's centre and cancels the parent's scale on it. Hits
 * are left to the scene's damage node, which receives the area's enter and exit signals and
 * answers through on_damaged. Leaving the screen merely records a time, which _process compares
 * with the clock until the delay has passed. Both endings meet in vanish, whose flag _exit_tree
 * clears for the next use.
 */
#include "game/systems/projectile/proj_enemy_basic_costellation.h"

#include "engine/core/time.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/elements/enemy/projectiles/damage_area/damage_node.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"

void ProjEnemyBasic_Costellation::_connect_scene() {
    if (auto* notifier = find_child_of_type<eng::VisibleOnScreenNotifier3D>())
        notifier->screen_exited.connect(this, &ProjEnemyBasic_Costellation::on_screen_exited);
    if (auto* damage = find_child_of_type<DamageNode>()) {
        damage->onDamaged.connect(this, &ProjEnemyBasic_Costellation::on_damaged);
        body_entered.connect(damage, &DamageNode::add_body);
        body_exited.connect(damage, &DamageNode::remove_body);
        area_entered.connect(damage, &DamageNode::add_area);
        area_exited.connect(damage, &DamageNode::remove_area);
    }
}

void ProjEnemyBasic_Costellation::_enter_tree() {
    Area3D::_enter_tree();
    _life->left_screen_msec = 0;
}

void ProjEnemyBasic_Costellation::_exit_tree() {
    Area3D::_exit_tree();
    _life->vanishing = false;
}

void ProjEnemyBasic_Costellation::keep_own_size() {
    // Orthonormalizing drops the scale inherited from the growing parent but keeps the rotation.
    // Both callbacks repeat it, since each new parent scale reaches the shot again.
    set_global_basis(get_global_basis().orthonormalized());
}

void ProjEnemyBasic_Costellation::_physics_process(double delta) {
    keep_own_size();
    // The position is relative to the parent, so its direction points outward from the centre.
    set_position(get_position() + get_position().normalized() * velocity * float(delta));
}

void ProjEnemyBasic_Costellation::_process(double) {
    keep_own_size();
    const std::int64_t left = _life->left_screen_msec;
    // A shot that left at 5000 ms with a limit of 2 seconds goes on the first frame after 7000 ms;
    // zero means it has not left.
    if (left != 0 && double(std::int64_t(eng::Time::ticks_msec()) - left) > 1000.0 * time_outside_screen)
        vanish();
}

void ProjEnemyBasic_Costellation::on_screen_exited() {
    // Only the first exit counts: a shot that comes back still goes on time.
    if (_life->left_screen_msec == 0) _life->left_screen_msec = std::int64_t(eng::Time::ticks_msec());
}

void ProjEnemyBasic_Costellation::on_damaged() {
    if (vfx) InstantiateUtils::InstantiateInSamePlace3D(vfx, this);
    vanish();
}

void ProjEnemyBasic_Costellation::vanish() {
    if (_life->vanishing || !get_parent()) return;
    _life->vanishing = true;
    ObjectPool::repool_or_free(this);
}
