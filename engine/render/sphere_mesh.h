#pragma once

#include "engine/render/round_mesh.h"

namespace eng {

/// A sphere (or spheroid when the height is not twice the radius) centred on the origin; `rings` run from
/// pole to pole.
class SphereMesh : public ResourceClones<SphereMesh, RoundMesh> {
public:
    SphereMesh() : ResourceClones(0.5f, 1.0f, 32, 16, 2) {}

protected:
    // See RoundMesh::_create_round
    MeshArrays _create_round(int radial, int rings) const override;
    // See RoundMesh::_round_error
    float _round_error(int radial, int rings) const override;
};

}  // namespace eng
