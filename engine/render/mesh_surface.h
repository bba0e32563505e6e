#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/aabb.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {

/// The vertex arrays of one surface. Every array other than positions may be empty (normals are then
/// made from the faces, colours default to white); indices may be empty to use the vertices in order.
struct MeshArrays {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
};

/// One piece of geometry, fixed once made (a changed mesh makes new surfaces), so a back-end may keep
/// its upload for as long as the surface lives.
class MeshSurface {
public:
    /// How the vertices form shapes.
    enum class Primitive : std::uint8_t { Triangles, TriangleStrip, Lines, LineStrip, Points };

    /// A surface of `arrays`; missing normals are made from the faces, missing colours are white.
    MeshSurface(Primitive primitive, MeshArrays arrays);

    /// The `primitive` setting.
    Primitive get_primitive() const { return _primitive; }
    /// The `arrays` setting.
    const MeshArrays& get_arrays() const { return _arrays; }
    /// The box around every vertex.
    const AABB& get_aabb() const { return _aabb; }
    /// Unique for the run (back-ends key their uploads on it).
    std::uint64_t get_id() const { return _id; }
    /// Number of vertices drawn (indices when indexed).
    std::size_t get_draw_count() const;
    /// Number of triangles, lines or points drawn.
    std::size_t get_primitive_count() const;

    /// A coarser copy of the same shape, drawn in its place where it shows small on screen.
    struct Detail {
        std::shared_ptr<const MeshSurface> surface;
        float error = 0.0f;  ///< The farthest its surface strays from the true shape, in model units.
    };
    /// The coarser copies, finest first (primitive meshes make them; none for others).
    const std::vector<Detail>& get_details() const { return _details; }
    /// Sets `details` (before the surface is shared: surfaces are fixed once drawn).
    void set_details(std::vector<Detail> details) { _details = std::move(details); }
    /// The coarsest copy that strays at most `error` model units from the shape (null: none does).
    const Detail* coarsest_within(float error) const;

private:
    void make_normals();

    Primitive _primitive;
    MeshArrays _arrays;
    AABB _aabb;
    std::uint64_t _id;
    std::vector<Detail> _details;
};

}  // namespace eng
