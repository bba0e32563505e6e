#pragma once

#include <memory>

#include "engine/math/vector3.h"
#include "engine/scene/resource.h"

class btCollisionShape;

namespace eng {

/// The geometry of a collision shape, shared by the collision shape nodes that use it. Setters emit
/// `changed`, and the bodies using the geometry rebuild from it.
class Shape3D : public Resource {
public:
    /// A Bullet shape of this geometry stretched by `scale` along its own axes; null when the geometry is
    /// empty.
    virtual std::shared_ptr<btCollisionShape> make_bullet_shape(Vector3 scale) const = 0;
    /// Whether the geometry is convex (only convex shapes can be swept and moved).
    virtual bool is_convex() const { return true; }
};

}  // namespace eng
