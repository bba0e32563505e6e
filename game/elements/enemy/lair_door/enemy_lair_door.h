#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "game/systems/health/health.h"
#include "game/systems/qor3d.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/spawn_area.h"

/// A door to break: when its health dies it shakes, releases what its spawn area holds, flashes the
/// screen and goes. Children "SpawnArea", "Node3DShaker" (the door's model under it) and a static body
/// with its "Health".
class Enemy_Lair_Door : public eng::Clones<Enemy_Lair_Door, QOR3D> {
public:
    /// The lair door scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/lair_door/enemy_lair_door";

    eng::Signal<> dead;         ///< the door died; its spawn begins
    eng::Signal<> really_dead;  ///< the spawn has ended; the door flashes and goes

    /// Whether its health is alive.
    bool is_alive() const;

    Health* get_health() const { return _health.get(); }
    SpawnArea* get_spawn_area() const { return _spawn_area.get(); }

protected:
    // See Node::_connect_scene
    void _connect_scene() override;

private:
    eng::Coro<> die();

    eng::Weak<Health> _health;
    eng::Weak<SpawnArea> _spawn_area;
    eng::Weak<Node3DShaker> _shaker;
};
