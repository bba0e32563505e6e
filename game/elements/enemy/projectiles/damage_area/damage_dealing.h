#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node_3d.h"

/// What the contact damage dealers share: the lists of bodies they keep.
namespace damage_dealing {

/// Whether `body` is one of `negated` (freed entries are skipped).
inline bool is_negated(const std::vector<eng::Weak<eng::Node3D>>& negated, const eng::Node3D* body) {
    for (const eng::Weak<eng::Node3D>& entry : negated)
        if (entry.get() && entry.get() == body) return true;
    return false;
}

/// The entries of `list` that still exist, in order.
inline std::vector<eng::Node3D*> live(const std::vector<eng::Weak<eng::Node3D>>& list) {
    std::vector<eng::Node3D*> out;
    for (const eng::Weak<eng::Node3D>& entry : list)
        if (eng::Node3D* node = entry.get()) out.push_back(node);
    return out;
}

}  // namespace damage_dealing
