#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_instance_3d.h"
#include "game/systems/qor3d.h"

/// The look of a snake segment: its meshes show the fine or the broken material.
class Graphic_SnakeBody : public eng::Clones<Graphic_SnakeBody, QOR3D> {
public:
    std::shared_ptr<eng::Material> fine_material;        ///< while intact
    std::shared_ptr<eng::Material> broken_material;      ///< once broken
    std::vector<eng::Weak<eng::MeshInstance3D>> meshes;  ///< whose surface 0 shows the state

    /// Shows the broken or the fine material.
    void set_broken(bool broken);
};
