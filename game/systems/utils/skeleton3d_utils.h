#pragma once

#include <string_view>

#include "engine/render/skeleton_3d.h"

/// Finding bones by part of their name, as enemies find theirs ("helix", "base", "bone").
class Skeleton3DUtils {
public:
    /// The first bone, in bone order, whose name contains `contains` (case counts); -1 when none.
    static int find_bone_contains(const eng::Skeleton3D& skeleton, std::string_view contains);
    /// The same ignoring case.
    static int find_bone_containsn(const eng::Skeleton3D& skeleton, std::string_view contains);
};
