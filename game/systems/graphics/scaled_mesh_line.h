#pragma once

#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"

/// Stretches a line node between two targets every frame: its origin at their midpoint, its -z axis toward
/// the destination and its z axis as long as their distance, so a mesh one unit long along z, centred on
/// its origin, spans from one to the other. A hidden line keeps its last transform.
class ScaledMeshLine : public eng::Clones<ScaledMeshLine, eng::Node> {
public:
    eng::Weak<eng::Node3D> line_to_scale;       ///< the line node
    eng::Weak<eng::Node3D> target_origin;       ///< one end
    eng::Weak<eng::Node3D> target_destination;  ///< the other end

    /// Sets both ends.
    void set_target(eng::Node3D* origin, eng::Node3D* destination);

protected:
    // See Node::_process
    void _process(double delta) override;
};
