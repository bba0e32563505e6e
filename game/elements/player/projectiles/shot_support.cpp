#include "game/elements/player/projectiles/shot_support.h"

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace shot_support {

eng::Vector3 camera_step(eng::Vector3 multiplier) {
    const LevelCameraController* rig = LevelCameraController::instance.get();
    return rig ? rig->last_physics_step_movement() * multiplier : eng::Vector3::ZERO;
}

float bonus_damage(float base, const std::shared_ptr<UpgradeInfo>& bonus, float per_bonus) {
    return bonus ? base + float(bonus->get_progress()) * per_bonus : base;
}

void spawn_effect_beside(const std::shared_ptr<eng::PackedScene>& effect, eng::Node3D& at) {
    if (!effect) return;
    eng::Node3D* made = InstantiateUtils::InstantiateInSamePlace3D(effect, &at, eng::Vector3::ZERO, true);
    if (made) made->set_rotation(eng::Vector3(0.0f, eng::randf() * eng::TAU, 0.0f));
}

}  // namespace shot_support
