#pragma once

#include "engine/render/round_mesh.h"

namespace eng {

/// A sphere (or spheroid when the height is not twice the radius) centred on the origin; `rings` run from
/// pole to pole.
class SphereMesh : public ResourceClones<SphereMesh, RoundMesh> {
public:
    SphereMesh() : ResourceClones(0.5f, 1.0f, 32, 16, 2) {}

protected:
    // See PrimitiveMesh::_create_arrays
    MeshArrays _create_arrays() const override;
};

}  // namespace eng
