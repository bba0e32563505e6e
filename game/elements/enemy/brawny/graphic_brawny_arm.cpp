/*
 * Blows up one arm when its health dies: each target on the arm gets an explosion scattered around
 * it, then the arm is freed with all it carries.
 */
#include "game/elements/enemy/brawny/graphic_brawny_arm.h"

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "game/elements/enemy/enemy_places.h"
#include "game/systems/graphics/node_3d_target.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/instantiate_utils.h"

void Graphic_Brawny_Arm::_connect_scene() {
    if (Health* health = Health::FindHealth(this, true, true))
        health->dead.connect(this, [this] { on_dead(); });
}

void Graphic_Brawny_Arm::on_dead() {
    std::vector<Node3DTarget*> targets;
    Node3DTarget::FindTargets(this, targets);
    if (explosionVFX)
        for (Node3DTarget* target : targets) {
            // A random direction at the fixed distance vfxRandomRadius in the horizontal plane:
            // angle 0 moves the explosion by the radius along x only.
            const float angle = eng::randf_range(0.0f, eng::TAU);
            const eng::Vector3 offset(std::cos(angle) * vfxRandomRadius, 0.0f,
                                      std::sin(angle) * vfxRandomRadius);
            SpawnSettings place = enemy_places::in_level_or_beside(target, offset);
            place.ignore_rotation = true;
            spawn(explosionVFX, place);
        }
    queue_free();
}
