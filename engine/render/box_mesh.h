#pragma once

#include "engine/render/primitive_mesh.h"

namespace eng {

/// A box centred on the origin.
class BoxMesh : public ResourceClones<BoxMesh, PrimitiveMesh> {
public:
    /// The `size` setting.
    Vector3 get_size() const { return _size; }
    /// Sets `size`.
    void set_size(Vector3 size) {
        _size = size;
        _request_update();
    }

protected:
    // See PrimitiveMesh::_create_arrays
    MeshArrays _create_arrays() const override;

private:
    Vector3 _size{1, 1, 1};
};

}  // namespace eng
