#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

/// Relays a destroy request that a scene wires to `destroy` to whatever listens to `call_destroy`.
class ProjectileProxy : public eng::Clones<ProjectileProxy, eng::Node> {
public:
    /// Someone asked the projectile to go.
    eng::Signal<> call_destroy;

    /// Asks the projectile to go.
    void destroy() { call_destroy.emit(); }
};
