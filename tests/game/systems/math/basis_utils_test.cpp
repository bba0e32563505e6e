/*
 * Checks that the rotation built from a direction turns up onto it, whatever its length.
 */
#include "game/systems/math/basis_utils.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(BasisUtils, RotateFromUpTakesUpOntoTheDirection) {
    EXPECT_TRUE(BasisUtils::rotate_from_up_to(Vector3()).is_equal_approx(Basis::IDENTITY));
    EXPECT_TRUE(BasisUtils::rotate_from_up_to(Vector3(0, 3, 0)).is_equal_approx(Basis::IDENTITY));
    // Straight down is the awkward case, because its cross product with up is zero.
    for (Vector3 d : {Vector3(1, 1, 0), Vector3(0, -2, 0), Vector3(0, 0, -1)}) {
        EXPECT_TRUE(BasisUtils::rotate_from_up_to(d).xform(Vector3::UP).is_equal_approx(d.normalized()))
            << d.to_string();
    }
}
