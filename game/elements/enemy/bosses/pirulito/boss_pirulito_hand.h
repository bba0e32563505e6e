#pragma once

#include <string_view>

#include "engine/math/vector3.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_laser_user.h"

class Health;

/// A laser hand on an arm, built beside the lollipop's lamps and used by no fight (the lollipop test arena
/// shows it). It turns its whole self toward its target by the lamps' rule, hangs low while it uses its
/// laser and high otherwise, and can be hurt only from its warning to the end of its beam: its death then
/// interrupts the laser and it is whole again.
///
/// Parts: the unique "Laser" and the health "Health".
class Boss_Pirulito_Hand : public eng::Clones<Boss_Pirulito_Hand, Boss_Pirulito_Laser_User> {
public:
    /// The hand scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/pirulito/boss_pirulito_hand";
    static constexpr float LOW = 1.0f;
    static constexpr float HIGH = 3.0f;
    static constexpr float HEIGHT_SPEED = 2.0f;

    eng::Weak<Health> health;

    /// The world point it turns toward.
    void point_laser_to(eng::Vector3 target) { _target = target; }
    void on_health_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Vector3 _target;
};
