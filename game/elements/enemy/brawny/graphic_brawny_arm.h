#pragma once

#include <memory>

#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// One arm of the brawny, which can be shot off: when its own health dies, every target marker on it
/// without an id gets an explosion near it, and the arm goes with its cannons.
class Graphic_Brawny_Arm : public eng::Clones<Graphic_Brawny_Arm, eng::Node3D> {
public:
    std::shared_ptr<eng::PackedScene> explosionVFX;  ///< the explosion at each marker
    float vfxRandomRadius = 0.05f;                   ///< how far from its marker an explosion may stand

    /// Its health died.
    void on_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
};
