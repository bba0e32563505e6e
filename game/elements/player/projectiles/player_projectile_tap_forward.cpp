/*
 * Flies a shot at constant velocity and damages each body it enters, fingers excepted, without
 * stopping. _ready wires both ends of the flight: a body entering leads to hit, and leaving the
 * screen leads to the pool. _physics_process does the moving in between.
 */
#include "game/elements/player/projectiles/player_projectile_tap_forward.h"

#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/elements/player/projectiles/shot_support.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/utils/vfx_utils.h"

void Player_Projectile_TapForward::_ready() {
    body_entered.connect(this, [this](eng::Node3D* body) { hit(body); });
    for (eng::Node* child : get_children()) {
        if (auto* notifier = dynamic_cast<eng::VisibleOnScreenNotifier3D*>(child))
            notifier->screen_exited.connect(this, [this] { ObjectPool::repool_or_free(this); });
    }
}

void Player_Projectile_TapForward::_physics_process(double delta) {
    // The basis turns the relative part with the shot; the absolute part ignores its rotation.
    const eng::Vector3 velocity =
        get_global_basis().xform(projectileVelocityRelative) + projectileVelocityAbsolute;
    global_translate(velocity * float(delta) + shot_support::camera_step(camera_multiplier));
}

float Player_Projectile_TapForward::get_damage() const {
    return shot_support::bonus_damage(amountDamage, bonus_resource, damage_per_bonus);
}

void Player_Projectile_TapForward::hit(eng::Node3D* body) {
    if (!body || shot_support::is_finger(body)) return;
    auto record = std::make_shared<Health::DamageData>(get_damage(), this, scores, recover_mana);
    // Halfway between the two origins: a shot at z -4 and a body at z -6 put the effects at z -5.
    const eng::Vector3 between = (get_global_position() + body->get_global_position()) * 0.5f;
    Health::Damage(body, record);
    // The effects show even where the hit was refused: the shot flies on through it all the same.
    VFX_Utils::instantiate_vfx_set_for_damage(record, between, vfxHit, vfxHitRadius);
}
