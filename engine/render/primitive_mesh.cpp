/*
 * Turns the arrays a shape generates into a single surface with its coarser copies attached, and
 * supplies the arithmetic for coarsening round shapes.
 */
#include "engine/render/primitive_mesh.h"

#include <algorithm>
#include <cmath>

namespace eng {

void PrimitiveMesh::set_material(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // While stale, the surface may not exist yet, and the rebuild picks up `_material` anyway.
    if (!_stale) _surfaces[0].material = _material;
}

void PrimitiveMesh::_build_surfaces() const {
    _surfaces.clear();
    auto surface = std::make_shared<MeshSurface>(MeshSurface::Primitive::Triangles, _create_arrays());
    std::vector<MeshSurface::Detail> details;
    // The first empty level ends the list, so a shape cannot skip one.
    for (int level = 1; std::optional<Coarser> coarser = _create_coarser(level); ++level)
        details.push_back(
            {std::make_shared<MeshSurface>(MeshSurface::Primitive::Triangles, std::move(coarser->arrays)),
             coarser->error});
    surface->set_details(std::move(details));
    _surfaces.push_back({std::move(surface), _material, {}});
}

int PrimitiveMesh::halved(int count, int level, int least) {
    // With `least` 3, a count of 12 gives 6 at level 1 and 3 at level 3 (12 >> 3 is 1); a count of
    // 2 stays 2.
    return std::min(count, std::max(least, count >> level));
}

float PrimitiveMesh::chord_error(float radius, float step) {
    // The gap is widest mid-side, half a step from either corner: radius 1 with quarter-turn steps
    // gives about 0.29.
    return radius * (1.0f - std::cos(step * 0.5f));
}

}  // namespace eng
