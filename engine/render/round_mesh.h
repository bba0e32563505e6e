#pragma once

#include "engine/render/primitive_mesh.h"

namespace eng {

/// What spheres and capsules share: a radius and a height along Y, segments around the axis and rings,
/// each change rebuilding the mesh.
///
/// The defaults (32 segments; 16 rings a sphere, 8 a capsule's half) are smooth close up; the game's models
/// keep them (its own capsules have 2 rings), and where one shows small the renderer draws a coarser copy
/// (at least 4 segments). The game-frame benchmark draws low-poly ones: 16 segments by 8 rings.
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

    /// The shape drawn with `radial` segments and `rings` rings.
    virtual MeshArrays _create_round(int radial, int rings) const = 0;
    /// How far that shape strays from the true one, in model units.
    virtual float _round_error(int radial, int rings) const = 0;

    float _radius;
    float _height;
    int _radial;
    int _rings;

private:
    // See PrimitiveMesh::_create_arrays
    MeshArrays _create_arrays() const final { return _create_round(_radial, _rings); }
    // See PrimitiveMesh::_create_coarser
    std::optional<Coarser> _create_coarser(int level) const final;

    int _min_rings;
};

}  // namespace eng
