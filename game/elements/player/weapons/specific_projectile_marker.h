#pragma once

#include <memory>

#include "engine/core/method_names.h"
#include "engine/core/signal.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// A weapon marker that spawns its own scene instead of its level's, and tells of each shot spawned at it.
class SpecificProjectileMarker : public eng::Clones<SpecificProjectileMarker, eng::Node3D> {
public:
    std::shared_ptr<eng::PackedScene> projectile;  ///< the shot spawned here

    /// The scene spawned here.
    std::shared_ptr<eng::PackedScene> get_projectile() const { return projectile; }
    /// A shot was spawned here: emits `instantiated`.
    void instantiated_here(eng::Node3D* shot) { instantiated.emit(shot); }

    /// A shot was spawned here.
    eng::Signal<eng::Node3D*> instantiated;
};

namespace method {
/// A marker's own scene.
inline constexpr eng::Method<SpecificProjectileMarker, std::shared_ptr<eng::PackedScene>()>
    marker_get_projectile{[](SpecificProjectileMarker& m) { return m.get_projectile(); }, "get_projectile"};
/// A marker hears of a shot spawned at it.
inline constexpr eng::Method<SpecificProjectileMarker, void(eng::Node3D*)> marker_instantiated_here{
    [](SpecificProjectileMarker& m, eng::Node3D* shot) { m.instantiated_here(shot); }, "instantiated_here"};
}  // namespace method
