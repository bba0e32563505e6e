/*
 * Turns a stored grid point and facing into an enemy's position and rotation, using the current
 * stage controller.
 */
#include "game/elements/levels/lvl_tests/enemy_position.h"

#include "engine/math/basis.h"
#include "engine/scene/node_3d.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/utils/log_utils.h"

void EnemyPosition::setup(eng::Node3D& enemy) const {
    LevelStageController* stage = LevelStageController::instance.get();
    if (!stage) {
        LogUtils::log_warning("[ENEMY POSITION] No stage to place " + enemy.get_name() + " on");
        return;
    }
    enemy.set_position(stage->get_grid(grid_position.x, grid_position.y));
    // Forward must be level and not zero, because y stays UP uncorrected. Forward (1, 0, 0) gives
    // an x axis of (0, 0, −1).
    const eng::Vector3 z = forward.normalized();
    const eng::Vector3 y = eng::Vector3::UP;
    // y × z keeps the axes right-handed, so the enemy is turned, never mirrored.
    enemy.set_basis(eng::Basis(y.cross(z), y, z));
}
