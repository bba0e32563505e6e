#pragma once

#include <memory>

#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/scene/node.h"
#include "engine/scene/packed_scene.h"

class PlayerToken;

/// Leaves a row of shockwaves on the ground where a finger is hit, one per level of the revenge upgrade,
/// `time_between_revenges` apart. A child of the player.
class Player_RevengeManager : public eng::Clones<Player_RevengeManager, eng::Node> {
public:
    std::shared_ptr<eng::PackedScene> revenge_scene;  ///< the shockwave
    double time_between_revenges = 0.4;               ///< seconds between the shockwaves of one hit

    /// Places one shockwave on the ground under `where`.
    void shoot(eng::Vector3 where);

protected:
    // See Node::_ready
    void _ready() override;

private:
    void on_finger_took_damage(PlayerToken* finger);
    eng::Coro<> revenge(eng::Vector3 where);
};
