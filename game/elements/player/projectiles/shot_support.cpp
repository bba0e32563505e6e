/*
 * Stateless helpers that read the current camera rig and gameplay root when called. Where one of
 * these, or an optional argument, is absent, they fall back to zero, an empty list, the base value
 * or no effect, so callers need no checks of their own.
 */
#include "game/elements/player/projectiles/shot_support.h"

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/player/player_token.h"
#include "game/systems/game/game.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace shot_support {

// The result is already the distance of a whole physics step: add it to a step as it is, without
// multiplying by delta. A 0 in `multiplier` ignores the camera on that axis.
eng::Vector3 camera_step(eng::Vector3 multiplier) {
    const LevelCameraController* rig = LevelCameraController::instance.get();
    return rig ? rig->last_physics_step_movement() * multiplier : eng::Vector3::ZERO;
}

// Example: base 10, progress 3 and 2.5 per bonus give 17.5.
float bonus_damage(float base, const std::shared_ptr<UpgradeInfo>& bonus, float per_bonus) {
    return bonus ? base + float(bonus->get_progress()) * per_bonus : base;
}

std::vector<eng::Node*> enemy_aim_points(const eng::Node& from) {
    const Game* game = Game::instance.get();
    // Null while `from` is outside a tree, which yields an empty list.
    eng::SceneTree* tree = from.get_tree();
    if (!game || !tree) return {};
    return tree->get_nodes_in_group(game->enemy_positional_node_group_name);
}

bool is_finger(const eng::Node* node) {
    return node && node->is_in_group(PlayerToken::FINGER_GROUP);
}

Health::DamagePtr hit_record(float amount, eng::Node3D* origin, bool scores, bool recovers_mana,
                             float immunity_time, int priority) {
    auto record = std::make_shared<Health::DamageData>(amount, origin, scores, recovers_mana);
    record->set_immunity(immunity_time, priority);
    return record;
}

void spawn_effect_beside(const std::shared_ptr<eng::PackedScene>& effect, eng::Node3D& at) {
    if (!effect) return;
    eng::Node3D* made = InstantiateUtils::InstantiateInSamePlace3D(effect, &at, eng::Vector3::ZERO, true);
    // Set after spawning, because it replaces the whole rotation the effect was given, tilt
    // included.
    if (made) made->set_rotation(eng::Vector3(0.0f, eng::randf() * eng::TAU, 0.0f));
}

}  // namespace shot_support
