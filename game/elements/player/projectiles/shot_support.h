#pragma once

#include <memory>

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/kv7_meta/upgrade_info.h"

/// What the player's shots share: keeping their screen place while the camera advances, the bonus of the
/// damage upgrades and the effects they leave where they end.
namespace shot_support {

/// The camera rig's movement over its last physics step, times `multiplier` per axis; zero without a rig.
eng::Vector3 camera_step(eng::Vector3 multiplier);
/// `base` plus the level bought of `bonus` times `per_bonus` (just `base` without an upgrade).
float bonus_damage(float base, const std::shared_ptr<UpgradeInfo>& bonus, float per_bonus);
/// Spawns `effect` from the pool beside `at` (its parent, its place, its own rotation) turned to a random
/// angle about the vertical; nothing without an effect.
void spawn_effect_beside(const std::shared_ptr<eng::PackedScene>& effect, eng::Node3D& at);

}  // namespace shot_support
