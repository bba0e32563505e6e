/*
 * Looks up bones by a part of their name in a skeleton of three, where a bone's index is its order
 * of adding.
 */
#include "game/systems/utils/skeleton3d_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(Skeleton3DUtils, FindsTheFirstBoneContainingTheTextWithOrWithoutCase) {
    eng::Skeleton3D skeleton;
    skeleton.add_bone("Root");
    skeleton.add_bone("HelixBase");
    skeleton.add_bone("helix_tip");
    struct Case {
        const char* text;
        int with_case;
        int without_case;
    };
    // "helix" matches only helix_tip (2) by exact case, but HelixBase (1) comes first without it.
    for (const Case& c :
         {Case{"helix", 2, 1}, Case{"Base", 1, 1}, Case{"BONE", -1, -1}, Case{"root", -1, 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Skeleton3DUtils::find_bone_contains(skeleton, c.text), c.with_case);
        EXPECT_EQ(Skeleton3DUtils::find_bone_containsn(skeleton, c.text), c.without_case);
    }
}

}  // namespace
