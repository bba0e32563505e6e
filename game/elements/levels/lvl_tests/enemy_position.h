#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/resource.h"

namespace eng {
class Node3D;
}  // namespace eng

/// Where an enemy stands on the stage: a grid point and the way it faces.
class EnemyPosition : public eng::ResourceClones<EnemyPosition> {
public:
    /// The grid point, in cells (x across, y down the road).
    eng::Vector2 grid_position;
    /// The way its z axis points.
    eng::Vector3 forward{0.0f, 0.0f, 1.0f};

    /// Places `enemy` at the stage controller's grid point and turns it so that its z axis is `forward`
    /// and its y axis points straight up; a warning, and nothing done, without a stage controller.
    void setup(eng::Node3D& enemy) const;
};
