#pragma once

#include <memory>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/physics/shape_3d.h"

namespace eng {

/// A triangle soup for level geometry: three points a triangle. Meant for static bodies: it is not swept and
/// does not meet other triangle meshes.
class ConcavePolygonShape3D : public ResourceClones<ConcavePolygonShape3D, Shape3D> {
public:
    ConcavePolygonShape3D() = default;
    /// A mesh from a triangle list.
    explicit ConcavePolygonShape3D(std::vector<Vector3> faces);
    /// A copy shares nothing built from the faces.
    ConcavePolygonShape3D(const ConcavePolygonShape3D& other) = default;

    /// The triangle list; a trailing partial triangle is ignored.
    const std::vector<Vector3>& get_faces() const { return _faces; }
    void set_faces(std::vector<Vector3> faces);

    // See Shape3D::make_bullet_shape
    std::shared_ptr<btCollisionShape> make_bullet_shape(Vector3 scale) const override;
    // See Shape3D::is_convex
    bool is_convex() const override { return false; }

private:
    struct Tree;

    std::vector<Vector3> _faces;
    // The bounding-volume tree is built once and shared by every body using the mesh.
    mutable RunState<std::shared_ptr<Tree>> _tree;
};

}  // namespace eng
