#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace eng {

/// A mesh built vertex by vertex, meant to be cleared and rebuilt every frame (trails, ribbons).
class ImmediateMesh : public ResourceClones<ImmediateMesh, Mesh> {
public:
    /// Starts a surface; vertices follow until `surface_end`.
    void surface_begin(MeshSurface::Primitive primitive, std::shared_ptr<Material> material = nullptr);
    /// The normal of the vertices added next.
    void surface_set_normal(Vector3 normal);
    /// The texture coordinate of the vertices added next.
    void surface_set_uv(Vector2 uv);
    /// The colour of the vertices added next.
    void surface_set_color(Color color);
    /// Adds a vertex with the current normal, uv and colour.
    void surface_add_vertex(Vector3 position);
    /// Ends the surface begun last; an empty one is dropped.
    void surface_end();
    /// Removes every surface.
    void clear_surfaces();

private:
    bool _building = false;
    MeshSurface::Primitive _primitive = MeshSurface::Primitive::Triangles;
    std::shared_ptr<Material> _material;
    MeshArrays _arrays;
    bool _has_normal = false;
    Vector3 _normal;
    Vector2 _uv;
    Color _color = Color::WHITE;
};

}  // namespace eng
