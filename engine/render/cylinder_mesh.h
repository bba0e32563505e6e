#pragma once

#include "engine/render/primitive_mesh.h"

namespace eng {

/// A cylinder (a cone when one radius is 0) along Y, centred on the origin, with caps.
class CylinderMesh : public ResourceClones<CylinderMesh, PrimitiveMesh> {
public:
    float get_top_radius() const { return _top; }
    void set_top_radius(float radius) {
        _top = radius;
        _request_update();
    }
    float get_bottom_radius() const { return _bottom; }
    void set_bottom_radius(float radius) {
        _bottom = radius;
        _request_update();
    }
    float get_height() const { return _height; }
    void set_height(float height) {
        _height = height;
        _request_update();
    }
    /// Segments around the axis.
    int get_radial_segments() const { return _radial; }
    void set_radial_segments(int segments) {
        _radial = segments < 3 ? 3 : segments;
        _request_update();
    }

protected:
    // See PrimitiveMesh::_create_arrays
    MeshArrays _create_arrays() const override;

private:
    float _top = 0.5f;
    float _bottom = 0.5f;
    float _height = 2.0f;
    int _radial = 32;
};

}  // namespace eng
