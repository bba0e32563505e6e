#pragma once

#include "engine/render/primitive_mesh.h"

namespace eng {

/// A triangular prism centred on the origin: a triangle in the XY plane (apex at the top) drawn out along Z.
class PrismMesh : public ResourceClones<PrismMesh, PrimitiveMesh> {
public:
    /// Where the apex sits across the width: 0 over the left edge, 1 over the right.
    float get_left_to_right() const { return _left_to_right; }
    /// Sets `left_to_right`.
    void set_left_to_right(float ratio) {
        _left_to_right = ratio;
        _request_update();
    }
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
    float _left_to_right = 0.5f;
    Vector3 _size{1, 1, 1};
};

}  // namespace eng
