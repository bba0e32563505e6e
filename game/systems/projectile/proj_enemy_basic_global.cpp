/*
 * Flies shots whose speed is the product of their own factor and one shared by their tag. The
 * shared data is looked up again in each physics step and at each screen exit, so a change reaches
 * shots already in flight as well as later ones. A body hit or a permitted screen exit leads to
 * vanish, whose flag blocks movement and second hits until the shot leaves the tree.
 */
#include "game/systems/projectile/proj_enemy_basic_global.h"

#include <memory>

#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/elements/enemy/projectiles/damage_area/damage_dealing.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/object_pool.h"

namespace {

// Both live for the whole run: nothing resets them between levels.
ProjEnemyBasic_Global::GlobalData common_global_data;
std::unordered_map<std::string, ProjEnemyBasic_Global::GlobalData> global_projectile_data;

}  // namespace

ProjEnemyBasic_Global::GlobalData& ProjEnemyBasic_Global::get_data(const std::string& tag) {
    // The lookup creates a missing entry with the default values. References into an unordered_map
    // survive later insertions, so a caller may hold one while other tags are added.
    return global_projectile_data[tag];
}

ProjEnemyBasic_Global::GlobalData& ProjEnemyBasic_Global::common_data() {
    return common_global_data;
}

void ProjEnemyBasic_Global::set_tag(const std::string& tag) {
    _global_tag = tag;
    // An empty tag gets no entry because untagged shots read the common data.
    if (!tag.empty()) get_data(tag);
}

ProjEnemyBasic_Global::GlobalData& ProjEnemyBasic_Global::get_global_data() const {
    return _global_tag.empty() ? common_global_data : get_data(_global_tag);
}

void ProjEnemyBasic_Global::_connect_scene() {
    body_entered.connect(this, &ProjEnemyBasic_Global::on_body_entered);
    if (auto* notifier = find_child_of_type<eng::VisibleOnScreenNotifier3D>())
        notifier->screen_exited.connect(this, &ProjEnemyBasic_Global::on_screen_exited);
}

void ProjEnemyBasic_Global::_ready() {
    Area3D::_ready();
    // A tag written directly into the field before readiness gets its data entry here.
    set_tag(_global_tag);
}

void ProjEnemyBasic_Global::_exit_tree() {
    Area3D::_exit_tree();
    speedMultiplier = 1.0f;
    speedMultiplierAcceleration = 0.0f;
    _vanishing = false;
}

void ProjEnemyBasic_Global::_physics_process(double delta) {
    if (_vanishing) return;
    const float dt = float(delta);
    // An own factor of 2 and a shared factor of -0.5 multiply to -1, which flies the shot backward
    // at its base speed.
    const eng::Vector3 velocity =
        get_global_basis().xform(relativeVelocity) * speedMultiplier * get_global_data().speed_multiplier;
    speedMultiplier += speedMultiplierAcceleration * dt;
    set_position(get_position() + velocity * dt);
}

void ProjEnemyBasic_Global::on_screen_exited() {
    if (should_repool_on_screen_exit()) vanish();
}

void ProjEnemyBasic_Global::on_body_entered(eng::Node3D* body) {
    if (_vanishing) return;
    Health::Damage(damage_dealing::health_holder(body),
                   std::make_shared<Health::DamageData>(float(amountDamage), this, false));
    vanish();
}

void ProjEnemyBasic_Global::vanish() {
    if (_vanishing || !get_parent()) return;
    _vanishing = true;
    ObjectPool::repool_or_free(this);
}
