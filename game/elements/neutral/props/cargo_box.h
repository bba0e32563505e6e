#pragma once

#include <memory>

#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// A box of cargo that bursts once: its "Squished" model swells, then an explosion takes its place.
class CargoBox : public eng::Clones<CargoBox, eng::Node3D> {
public:
    std::shared_ptr<eng::PackedScene> explosion;  ///< the effect left where it stood

    /// Swells and bursts; later calls do nothing.
    void explode();

private:
    void burst();

    bool _exploding = false;
};
