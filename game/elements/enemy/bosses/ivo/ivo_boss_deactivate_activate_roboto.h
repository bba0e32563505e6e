#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"

/// The pool of robots the conveyor brings in switched off: a switched-off robot stops acting and wears
/// the shutdown overlay until a spirit switches it on again.
class Boss_Ivo_DeactivatedRobot : public eng::Clones<Boss_Ivo_DeactivatedRobot, eng::Node> {
public:
    /// The overlay that marks a switched-off robot.
    std::shared_ptr<eng::Material> material_shutdown;

    /// Switches `node` off and keeps it, oldest first, until it is switched on or leaves the tree.
    void deactivate(eng::Node3D* node);
    /// Switches `node` on again, if it still exists.
    void activate(eng::Node3D* node);
    /// The oldest switched-off robot that still exists, or null; gone entries are dropped on the way.
    eng::Node3D* get_free_enemy();
    /// The switched-off robots now kept, oldest first.
    const std::vector<eng::Weak<eng::Node3D>>& get_deactivated_enemies() const { return _deactivated; }

    /// Calls `method` on every mesh under `node`, depth first, skipping subtrees that are not 3-D.
    static void all_meshes(eng::Node* node, const std::function<void(eng::MeshInstance3D*)>& method);
    /// Puts the shutdown overlay on `mesh` or takes it off.
    void set_material(eng::MeshInstance3D* mesh, bool with_material) const;

private:
    void forget(eng::Node3D* node);

    std::vector<eng::Weak<eng::Node3D>> _deactivated;
};
