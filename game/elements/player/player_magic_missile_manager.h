#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/vector3.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

class PlayerToken;

/// Launches magic missiles from every paid tap, one per level of the tap-projectiles upgrade, each at one
/// of the nearest enemy aiming points (their distances a little jittered, so close ones share the
/// missiles). A child of the player.
class Player_MagicMissileManager : public eng::Clones<Player_MagicMissileManager, eng::Node> {
public:
    /// The group of enemy aiming points the missiles fly at.
    static constexpr const char* TARGET_GROUP = "enemy_position";

    std::shared_ptr<eng::PackedScene> magic_missile_scene;  ///< the missile
    float random_distance_range = 2.0f;                     ///< jitter of the distances, world units

    /// The generator of the jitter; seeding it makes the choice repeatable.
    eng::RandomNumberGenerator rng;

    /// Picks up to `amount` targets near `where` and launches one missile at each.
    void shoot(eng::Vector3 where, int amount);
    /// Launches one missile from `where` at each of `enemies`.
    void shoot_to(eng::Vector3 where, const std::vector<eng::Node3D*>& enemies);
    /// The aiming points in the order the missiles take them: those being deleted last, the nearer (after
    /// the jitter) first.
    std::vector<eng::Node3D*> ordered_targets(eng::Vector3 where);

protected:
    // See Node::_ready
    void _ready() override;

private:
    void on_use_tap(PlayerToken* finger);
};
