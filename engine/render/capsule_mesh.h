#pragma once

#include "engine/render/round_mesh.h"

namespace eng {

/// A capsule along Y centred on the origin: a cylinder with half-spheres at its ends; `height` is the whole
/// length, caps included; `rings` are those of each half-sphere.
class CapsuleMesh : public ResourceClones<CapsuleMesh, RoundMesh> {
public:
    CapsuleMesh() : ResourceClones(0.5f, 2.0f, 32, 8, 1) {}

protected:
    // See RoundMesh::_create_round
    MeshArrays _create_round(int radial, int rings) const override;
    // See RoundMesh::_round_error
    float _round_error(int radial, int rings) const override;
};

}  // namespace eng
