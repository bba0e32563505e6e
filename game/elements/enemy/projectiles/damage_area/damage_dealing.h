#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node_3d.h"
#include "game/elements/player/player_token.h"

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

/// Where the health of a touched collider is searched: below its parent, as the scenes place it; but a
/// finger body's parent is the player, where the first finger's health would answer for every finger, so
/// a finger body is searched itself.
inline eng::Node* health_holder(eng::Node3D* collider) {
    if (dynamic_cast<PlayerToken*>(collider)) return collider;
    return collider->get_parent();
}

}  // namespace damage_dealing
