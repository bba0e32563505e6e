/*
 * Derives the coarser copies of a round mesh from its segment and ring counts.
 */
#include "engine/render/round_mesh.h"

namespace eng {

std::optional<PrimitiveMesh::Coarser> RoundMesh::_create_coarser(int level) const {
    const int radial = halved(_radial, level, 4);
    const int rings = halved(_rings, level, _min_rings);
    // Both counts equal the previous level's, so this level would only repeat that shape.
    if (radial == halved(_radial, level - 1, 4) && rings == halved(_rings, level - 1, _min_rings))
        return std::nullopt;
    return Coarser{_create_round(radial, rings), _round_error(radial, rings)};
}

}  // namespace eng
