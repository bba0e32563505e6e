#pragma once

#include "engine/scene/node.h"
#include "game/systems/pooling/instantiate_utils.h"

/// Where the enemies put what they spawn beside the ordinary spawn root.
namespace enemy_places {

/// The gameplay root, where debris and effects outlive their enemy; null (the spawn root) without one.
eng::Node* gameplay_root();
/// The level being played; null (the spawn root) between levels.
eng::Node* current_level();

/// Where `beside` puts what it spawns: under the spawn root from the pool inside a level; beside itself,
/// new, when it plays on its own (a scene shown alone), so its effects still play.
SpawnSettings in_level_or_beside(eng::Node3D* beside, eng::Vector3 offset = {});

}  // namespace enemy_places
