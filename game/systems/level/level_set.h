#pragma once

#include <memory>
#include <vector>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource.h"

/// A top level scene with its sub-levels in play order. Each entry is a level scene or a nested set,
/// which contributes its own parent scene first, then its entries.
class LevelSet : public eng::ResourceClones<LevelSet> {
public:
    /// Editing flag; nothing in the game reads it.
    bool open = false;
    /// The top level's scene: the sub-levels play inside it as its children.
    std::shared_ptr<eng::PackedScene> parent_level;
    /// Level scenes and nested sets, in play order.
    std::vector<std::shared_ptr<eng::Resource>> sub_levels;

    /// The scenes the top level plays, walking the tree depth first. Without a starting scene (or with
    /// the parent scene itself) that is every scene, each nested set's parent before its entries, never
    /// this set's own parent. With one, it is the parent scenes of the nested sets that enclose it
    /// (outermost first), the starting scene and everything after it; nothing when it is nowhere in the
    /// tree. A set found inside itself is reported and skipped.
    std::vector<std::shared_ptr<eng::PackedScene>> get_sub_levels_from(
        const std::shared_ptr<eng::PackedScene>& starting_scene = nullptr) const;
};
