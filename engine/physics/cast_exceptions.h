#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/physics/query_filter.h"

namespace eng {

class Node;

/// The objects a cast node passes through, held weakly so that freed ones drop out.
class CastExceptions {
public:
    /// Adds `object` (once).
    void add(const CollisionObject3D* object);
    void remove(const CollisionObject3D* object);
    void clear() { _objects.clear(); }

    /// `settings` excluding the live exceptions and, with `exclude_parent`, `node`'s parent when it is a
    /// collision object.
    QueryFilter filter(const QueryFilter& settings, const Node& node, bool exclude_parent) const;

private:
    std::vector<Weak<const CollisionObject3D>> _objects;
};

}  // namespace eng
