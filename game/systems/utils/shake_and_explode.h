#pragma once

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"

class Node3DShaker;
class SpawnArea;

/// Ties a node shaker to a spawn area of explosions: `explode` swells the shake to full over `duration`
/// while the area spreads its explosions over the same time, then says so with `exploded`. Nothing shakes
/// before; the shake stays at full strength after.
class ShakeAndExplode : public eng::Clones<ShakeAndExplode, eng::Node3D> {
public:
    eng::Weak<Node3DShaker> shaker;             ///< the shake that swells
    eng::Weak<SpawnArea> exploder;              ///< the area of the explosions
    double duration = 1.0;                      ///< seconds of the swell and the spread
    int number_of_explosions = 0;               ///< explosions of the spread
    bool queue_free_on_finish_explode = false;  ///< frees the node once exploded

    /// Emitted when the explosions are over, or their spread was cut short.
    eng::Signal<> exploded;

    /// Swells the shake and spreads the explosions; returns once `exploded` has been emitted.
    eng::Coro<> explode();

protected:
    // See Node::_ready
    void _ready() override;
};
