#pragma once

#include "engine/math/vector2.h"
#include "engine/render/primitive_mesh.h"

namespace eng {

/// A flat rectangle in the XZ plane facing +Y, centred on the origin.
class PlaneMesh : public ResourceClones<PlaneMesh, PrimitiveMesh> {
public:
    /// The `size` setting.
    Vector2 get_size() const { return _size; }
    /// Sets `size`.
    void set_size(Vector2 size) {
        _size = size;
        _request_update();
    }

protected:
    // See PrimitiveMesh::_create_arrays
    MeshArrays _create_arrays() const override;

private:
    Vector2 _size{2, 2};
};

}  // namespace eng
