#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class CollisionObject3D;

/// What a physics query may meet: shared by the space's ray and shape queries and the cast nodes.
struct QueryFilter {
    /// The layers the query meets.
    std::uint32_t mask = 0xFFFFFFFFu;
    /// Objects the query passes through (alive for the query's length).
    std::vector<const CollisionObject3D*> exclude;
    /// Whether bodies count.
    bool bodies = true;
    /// Whether areas count.
    bool areas = false;
};

}  // namespace eng
