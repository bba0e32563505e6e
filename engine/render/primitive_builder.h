#pragma once

#include <cstdint>

#include "engine/render/mesh_surface.h"

namespace eng {

/// Collects the vertices and triangles of a generated shape. Triangles are wound so their front faces
/// the way their vertex normals point, which spares each shape its own winding bookkeeping.
class PrimitiveBuilder {
public:
    /// Adds a vertex and returns its index.
    std::uint32_t add_vertex(Vector3 position, Vector3 normal, Vector2 uv);
    /// Adds a triangle, front face on the side its normals point to.
    void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds the two triangles of the quad a-b-c-d (corners in order around it).
    void add_quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Joins rows of a grid (`columns` + 1 vertices a row, `rows` + 1 rows from `first`) with quads.
    void add_grid(std::uint32_t first, int columns, int rows);
    /// Takes the arrays built.
    MeshArrays take() { return std::move(_arrays); }

private:
    MeshArrays _arrays;
};

}  // namespace eng
