/*
 * Times a short burst by its age: past damage_seconds the damage area is removed, past
 * life_seconds the whole node. _ready connects the area's hits to effects on the victims, and
 * _enter_tree restarts the age and drops the burst to the ground.
 */
#include "game/elements/player/projectiles/player_projectile_tap_red_explosion.h"

#include "engine/core/message_queue.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/systems/utils/vfx_utils.h"

void Player_Projectile_TapRedExplosion::_ready() {
    if (DamageArea* area = get_damage_area()) {
        area->onDamagedData.connect(this, [this](const Health::DamagePtr& record, eng::Node3D* victim) {
            if (victim)
                VFX_Utils::instantiate_vfx_set_for_damage(record, victim->get_global_position(), vfx_hit);
        });
    }
}

void Player_Projectile_TapRedExplosion::_process(double delta) {
    _age += delta;
    if (_age > damage_seconds && get_damage_area()) cancel_damage();
    if (_age > life_seconds) queue_free();
}

void Player_Projectile_TapRedExplosion::_enter_tree() {
    _age = 0.0;
    // On the ground once its spawner has placed it.
    eng::call_deferred([burst = eng::Weak<eng::Node3D>(this)] {
        // The weak handle covers a burst that is gone before the deferred call runs.
        if (eng::Node3D* node = burst.get()) {
            eng::Vector3 at = node->get_global_position();
            at.y = 0.0f;
            node->set_global_position(at);
        }
    });
}

DamageArea* Player_Projectile_TapRedExplosion::get_damage_area() const {
    auto* area = dynamic_cast<DamageArea*>(find_child("DamageArea", false));
    // A queued area still exists until it is deleted, so it is reported as gone already; _process
    // then cancels only once.
    return area && !area->is_queued_for_deletion() ? area : nullptr;
}

void Player_Projectile_TapRedExplosion::cancel_damage() {
    if (DamageArea* area = get_damage_area()) {
        // Switched off at once, because the deletion itself comes later.
        area->enabled = false;
        area->queue_free();
    }
}
