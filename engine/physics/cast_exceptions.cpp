/*
 * Keeps a list of weakly held objects and merges the live ones into a copy of a query's filter.
 */
#include "engine/physics/cast_exceptions.h"

#include <algorithm>

#include "engine/physics/collision_object_3d.h"

namespace eng {

// Removing first keeps a repeated add from storing the object twice.
void CastExceptions::add(const CollisionObject3D* object) {
    remove(object);
    _objects.emplace_back(object);
}

void CastExceptions::remove(const CollisionObject3D* object) {
    std::erase_if(_objects, [object](const Weak<const CollisionObject3D>& w) { return w.get() == object; });
}

// Appends to the exclusions already in `settings`, which itself stays unchanged.
QueryFilter CastExceptions::filter(const QueryFilter& settings, const Node& node, bool exclude_parent) const {
    QueryFilter out = settings;
    for (const auto& w : _objects)
        if (const CollisionObject3D* o = w.get()) out.exclude.push_back(o);
    if (exclude_parent)
        if (auto* parent = dynamic_cast<const CollisionObject3D*>(node.get_parent()))
            out.exclude.push_back(parent);
    return out;
}

}  // namespace eng
