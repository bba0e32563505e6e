#pragma once

#include "engine/physics/shape_3d.h"

namespace eng {

/// What capsules and cylinders share: a radius and a height along the node's y axis.
class RoundShape3D : public Shape3D {
public:
    /// The radius.
    float get_radius() const { return _radius; }
    /// Sets the radius; the bodies using the shape rebuild.
    void set_radius(float radius);
    /// The height along y.
    float get_height() const { return _height; }
    /// Sets the height; the bodies using the shape rebuild.
    void set_height(float height);

protected:
    /// A shape of the given radius and height.
    RoundShape3D(float radius, float height);

    float _radius;
    float _height;
};

}  // namespace eng
