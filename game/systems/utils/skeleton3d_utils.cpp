/*
 * Finds a bone by part of its name, with a linear scan when case counts and the skeleton's own
 * search otherwise.
 */
#include "game/systems/utils/skeleton3d_utils.h"

int Skeleton3DUtils::find_bone_contains(const eng::Skeleton3D& skeleton, std::string_view contains) {
    for (int bone = 0; bone < skeleton.get_bone_count(); ++bone)
        if (skeleton.get_bone_name(bone).find(contains) != std::string::npos) return bone;
    return -1;
}

int Skeleton3DUtils::find_bone_containsn(const eng::Skeleton3D& skeleton, std::string_view contains) {
    return skeleton.find_bone_containing(contains);
}
