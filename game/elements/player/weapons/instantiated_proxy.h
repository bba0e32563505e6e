#pragma once

#include "engine/core/method_names.h"
#include "engine/core/signal.h"
#include "engine/scene/node_3d.h"

/// A weapon marker that tells of each shot spawned at it, so a scene can connect extra behaviour to one
/// marker.
class InstantiatedProxy : public eng::Clones<InstantiatedProxy, eng::Node3D> {
public:
    /// A shot was spawned here: emits `instantiated`.
    void instantiated_here(eng::Node3D* shot) { instantiated.emit(shot); }

    /// A shot was spawned here.
    eng::Signal<eng::Node3D*> instantiated;
};

namespace method {
/// A marker hears of a shot spawned at it.
inline constexpr eng::Method<InstantiatedProxy, void(eng::Node3D*)> proxy_instantiated_here{
    [](InstantiatedProxy& m, eng::Node3D* shot) { m.instantiated_here(shot); }, "instantiated_here"};
}  // namespace method
