#pragma once

#include "engine/render/primitive_mesh.h"

namespace eng {

/// A sphere (or spheroid when the height is not twice the radius) centred on the origin.
class SphereMesh : public ResourceClones<SphereMesh, PrimitiveMesh> {
public:
    /// The `radius` setting.
    float get_radius() const { return _radius; }
    /// Sets `radius`.
    void set_radius(float radius) {
        _radius = radius;
        _request_update();
    }
    /// The `height` setting.
    float get_height() const { return _height; }
    /// Sets `height`.
    void set_height(float height) {
        _height = height;
        _request_update();
    }
    /// Segments around the vertical axis.
    int get_radial_segments() const { return _radial; }
    /// Sets `radial_segments`.
    void set_radial_segments(int segments) {
        _radial = segments < 3 ? 3 : segments;
        _request_update();
    }
    /// Rings from pole to pole.
    int get_rings() const { return _rings; }
    /// Sets `rings`.
    void set_rings(int rings) {
        _rings = rings < 2 ? 2 : rings;
        _request_update();
    }

protected:
    // See PrimitiveMesh::_create_arrays
    MeshArrays _create_arrays() const override;

private:
    float _radius = 0.5f;
    float _height = 1.0f;
    int _radial = 32;
    int _rings = 16;
};

}  // namespace eng
