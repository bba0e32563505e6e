/*
 * Probes downwards on every physics frame and offers a hit to each collider the probe reports. It
 * keeps no list and no timer between frames.
 */
#include "game/elements/enemy/projectiles/damage_area/damage_body.h"

#include <memory>

#include "engine/core/log.h"
#include "game/elements/enemy/projectiles/damage_area/damage_dealing.h"
#include "game/systems/health/health.h"

namespace {

// What lies under the body: a test motion of one unit straight down, touching within the margin.
const eng::Vector3 PROBE(0.0f, -1.0f, 0.0f);
constexpr float PROBE_MARGIN = 0.1f;

}  // namespace

void DamageBody::_physics_process(double) {
    const std::optional<eng::KinematicCollision3D> collision =
        move_and_collide(PROBE, true, PROBE_MARGIN, true, maxCollisions);
    if (!collision) return;
    const eng::Weak<DamageBody> self(this);
    // A hit or its signal may free this body, so `self` is checked before each further contact.
    for (int i = 0; i < collision->get_collision_count() && self; ++i) {
        eng::CollisionObject3D* collider = collision->get_collider(i);
        eng::print_line("[Damage body] ", get_name(), " collided with ",
                        collider ? collider->get_name() : "<none>");
        if (!collider) continue;
        auto record = std::make_shared<Health::DamageData>(float(amountDamage), this, scores, recover_mana);
        // An ordinary collider is searched from its parent, a finger body from itself. `self` is
        // checked after the hit, before the signal is sent.
        if (Health::Damage(damage_dealing::health_holder(collider), record) && self) onDamaged.emit();
    }
}
