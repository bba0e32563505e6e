#pragma once

#include "engine/render/primitive_mesh.h"

namespace eng {

/// A cylinder (a cone when one radius is 0) along Y, centred on the origin, with caps.
class CylinderMesh : public ResourceClones<CylinderMesh, PrimitiveMesh> {
public:
    /// The `top_radius` setting.
    float get_top_radius() const { return _top; }
    /// Sets `top_radius`.
    void set_top_radius(float radius) {
        _top = radius;
        _request_update();
    }
    /// The `bottom_radius` setting.
    float get_bottom_radius() const { return _bottom; }
    /// Sets `bottom_radius`.
    void set_bottom_radius(float radius) {
        _bottom = radius;
        _request_update();
    }
    /// The `height` setting.
    float get_height() const { return _height; }
    /// Sets `height`.
    void set_height(float height) {
        _height = height;
        _request_update();
    }
    /// Segments around the axis.
    int get_radial_segments() const { return _radial; }
    /// Sets `radial_segments`.
    void set_radial_segments(int segments) {
        _radial = segments < 3 ? 3 : segments;
        _request_update();
    }

protected:
    // See PrimitiveMesh::_create_arrays
    MeshArrays _create_arrays() const override { return create_arrays(_radial); }
    // See PrimitiveMesh::_create_coarser
    std::optional<Coarser> _create_coarser(int level) const override;

private:
    MeshArrays create_arrays(int radial) const;

    float _top = 0.5f;
    float _bottom = 0.5f;
    float _height = 2.0f;
    int _radial = 32;
};

}  // namespace eng
