#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/upgrade_info.h"

/// What the player's shots share: keeping their screen place while the camera advances, the bonus of the
/// damage upgrades and the effects they leave where they end.
namespace shot_support {

/// The camera rig's movement over its last physics step, times `multiplier` per axis; zero without a rig.
eng::Vector3 camera_step(eng::Vector3 multiplier);
/// `base` plus the level bought of `bonus` times `per_bonus` (just `base` without an upgrade).
float bonus_damage(float base, const std::shared_ptr<UpgradeInfo>& bonus, float per_bonus);
/// The members of the gameplay root's group of enemy aiming points in `from`'s tree; none without a root.
std::vector<eng::Node*> enemy_aim_points(const eng::Node& from);
/// Whether `node` is one of the player's finger bodies, which the player's shots pass through.
bool is_finger(const eng::Node* node);
/// The record of one hit of a player shot: it scores and refills the tap bar as the shot says, and opens
/// an immunity window of `immunity_time` at `priority`.
Health::DamagePtr hit_record(float amount, eng::Node3D* origin, bool scores, bool recovers_mana,
                             float immunity_time, int priority);
/// Spawns `effect` from the pool beside `at` (its parent, its place, its own rotation) turned to a random
/// angle about the vertical; nothing without an effect.
void spawn_effect_beside(const std::shared_ptr<eng::PackedScene>& effect, eng::Node3D& at);

}  // namespace shot_support
