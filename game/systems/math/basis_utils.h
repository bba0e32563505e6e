#pragma once

#include "engine/math/basis.h"
#include "engine/math/vector3.h"

/// Orientation frames built from directions.
class BasisUtils {
public:
    /// The shortest-arc rotation taking up to `direction`; a zero direction counts as up, straight down
    /// gives a half turn about an axis perpendicular to up.
    static eng::Basis rotate_from_up_to(eng::Vector3 direction);
};
