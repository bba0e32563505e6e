/*
 * Hurting is possible only while the laser area is active, and a death resets the hand rather than
 * removing it.
 */
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_hand.h"

#include <cmath>

#include "engine/math/math_funcs.h"
#include "game/systems/health/health.h"

void Boss_Pirulito_Hand::_connect_scene() {
    if (Health* h = health.get()) h->dead_parameterless.connect(this, &Boss_Pirulito_Hand::on_health_dead);
}

void Boss_Pirulito_Hand::on_health_dead() {
    interrupt_laser();
    if (Health* h = health.get()) h->restore();
}

void Boss_Pirulito_Hand::_process(double delta) {
    if (Health* h = health.get()) h->invulnerable = !is_laser_active();
    eng::Vector3 direction = _target - get_global_position();
    rotate_y(turn_toward(-get_global_basis().z_axis(), direction, delta));
    eng::Vector3 at = get_position();
    // Crossing the 2 units between LOW and HIGH at 2 units a second takes one second.
    at.y = eng::move_toward(at.y, is_using_laser() ? LOW : HIGH, HEIGHT_SPEED * float(delta));
    set_position(at);
}
