/*
 * Builds a sphere, or a spheroid when the height differs from twice the radius, as a grid of
 * latitude rows running from the +Y pole to the -Y pole, and estimates how far that grid strays
 * from the true surface.
 */
#include "engine/render/sphere_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math_funcs.h"
#include "engine/render/primitive_builder.h"

namespace eng {

MeshArrays SphereMesh::_create_round(int radial, int rings) const {
    PrimitiveBuilder b;
    const float half = _height * 0.5f;
    for (int i = 0; i <= rings; ++i) {
        const float v = static_cast<float>(i) / static_cast<float>(rings);
        const float phi = v * PI;
        // The last column repeats the first position with u = 1 instead of 0, so the texture
        // doesn't run backwards across the seam.
        for (int j = 0; j <= radial; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(radial);
            const float theta = u * TAU;
            const Vector3 dir(std::sin(phi) * std::sin(theta), std::cos(phi),
                              std::sin(phi) * std::cos(theta));
            const Vector3 p(dir.x * _radius, dir.y * half, dir.z * _radius);
            // Dividing by the half axes keeps normals perpendicular on a stretched sphere, where
            // dir alone would tilt.
            const Vector3 n = Vector3(dir.x / _radius, dir.y / half, dir.z / _radius).normalized();
            b.add_vertex(p, n.is_zero_approx() ? dir : n, {u, v});
        }
    }
    b.add_grid(0, radial, rings);
    return b.take();
}

// A patch's middle lies inside the sphere by about the sum of its two edges' sag.
float SphereMesh::_round_error(int radial, int rings) const {
    const float extent = std::max(_radius, _height * 0.5f);
    return chord_error(extent, TAU / float(radial)) + chord_error(extent, PI / float(rings));
}

}  // namespace eng
