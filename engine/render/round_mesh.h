#pragma once

#include "engine/render/primitive_mesh.h"

namespace eng {

/// What spheres and capsules share: a radius and a height along Y, segments around the axis and rings,
/// each change rebuilding the mesh.
///
/// The defaults (32 segments; 16 rings a sphere, 8 a capsule's half) are smooth close up. The game's models
/// are low-poly: their spheres and capsules have at most 16 segments by 8 rings (the capsules it makes
/// itself have 2), a tenth of the triangles, and a frame of them is what the game-frame benchmark draws.
class RoundMesh : public PrimitiveMesh {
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
    /// Segments around the axis.
    int get_radial_segments() const { return _radial; }
    /// Sets `radial_segments` (at least 3).
    void set_radial_segments(int segments) {
        _radial = segments < 3 ? 3 : segments;
        _request_update();
    }
    /// Rings of the round parts.
    int get_rings() const { return _rings; }
    /// Sets `rings` (at least the kind's minimum).
    void set_rings(int rings) {
        _rings = rings < _min_rings ? _min_rings : rings;
        _request_update();
    }

protected:
    /// A mesh with its kind's defaults and its smallest number of rings.
    RoundMesh(float radius, float height, int radial, int rings, int min_rings)
        : _radius(radius), _height(height), _radial(radial), _rings(rings), _min_rings(min_rings) {}

    float _radius;
    float _height;
    int _radial;
    int _rings;

private:
    int _min_rings;
};

}  // namespace eng
