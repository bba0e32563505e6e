#pragma once

#include <string>
#include <vector>

#include "engine/scene/node_3d.h"

/// A marker that names a point on a model.
class Node3DTarget : public eng::Clones<Node3DTarget, eng::Node3D> {
public:
    std::string id;  ///< the name of the marked point

    /// Appends to `returnValue` every marker at or under `node` whose id is exactly `id` (depth first, each
    /// node before its children); how many it appended. `debug` logs every marker met and every child
    /// searched.
    static int FindTargets(eng::Node* node, std::vector<Node3DTarget*>& returnValue,
                           const std::string& id = "", bool debug = false);
};
