#pragma once

#include "engine/render/primitive_mesh.h"

namespace eng {

/// A ring around the Y axis, centred on the origin.
class TorusMesh : public ResourceClones<TorusMesh, PrimitiveMesh> {
public:
    /// The `inner_radius` setting.
    float get_inner_radius() const { return _inner; }
    /// Sets `inner_radius`.
    void set_inner_radius(float radius) {
        _inner = radius;
        _request_update();
    }
    /// The `outer_radius` setting.
    float get_outer_radius() const { return _outer; }
    /// Sets `outer_radius`.
    void set_outer_radius(float radius) {
        _outer = radius;
        _request_update();
    }
    /// Segments around the Y axis.
    int get_rings() const { return _rings; }
    /// Sets `rings`.
    void set_rings(int rings) {
        _rings = rings < 3 ? 3 : rings;
        _request_update();
    }
    /// Segments around the tube.
    int get_ring_segments() const { return _segments; }
    /// Sets `ring_segments`.
    void set_ring_segments(int segments) {
        _segments = segments < 3 ? 3 : segments;
        _request_update();
    }

protected:
    // See PrimitiveMesh::_create_arrays
    MeshArrays _create_arrays() const override;

private:
    float _inner = 0.5f;
    float _outer = 1.0f;
    int _rings = 32;
    int _segments = 16;
};

}  // namespace eng
