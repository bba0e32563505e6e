/*
 * Builds the rotation that carries up onto a direction, whose length does not affect the result.
 */
#include "game/systems/math/basis_utils.h"

#include "engine/math/quaternion.h"

eng::Basis BasisUtils::rotate_from_up_to(eng::Vector3 direction) {
    if (direction.is_zero_approx()) return eng::Basis::IDENTITY;
    return eng::Basis(eng::Quaternion::shortest_arc(eng::Vector3::UP, direction.normalized()));
}
