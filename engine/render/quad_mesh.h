#pragma once

#include "engine/math/vector2.h"
#include "engine/render/primitive_mesh.h"

namespace eng {

/// A flat rectangle in the XY plane facing +Z, centred on the origin (sprites and labels draw on one).
class QuadMesh : public ResourceClones<QuadMesh, PrimitiveMesh> {
public:
    /// The `size` setting.
    Vector2 get_size() const { return _size; }
    /// Sets `size`.
    void set_size(Vector2 size) {
        _size = size;
        _request_update();
    }
    /// Moves the rectangle off the origin (in its plane, and along +Z).
    Vector3 get_center_offset() const { return _offset; }
    /// Sets `center_offset`.
    void set_center_offset(Vector3 offset) {
        _offset = offset;
        _request_update();
    }

    /// The surface of a 1 by 1 quad, shared by everything that draws pictures on one (sprites, labels).
    static const std::shared_ptr<const MeshSurface>& get_unit_surface();

protected:
    // See PrimitiveMesh::_create_arrays
    MeshArrays _create_arrays() const override;

private:
    Vector2 _size{1, 1};
    Vector3 _offset;
};

}  // namespace eng
