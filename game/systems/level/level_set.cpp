#include "game/systems/level/level_set.h"

#include <algorithm>

#include "engine/core/str.h"
#include "game/systems/utils/log_utils.h"

namespace {

using Scenes = std::vector<std::shared_ptr<eng::PackedScene>>;

// One walk of a set tree, looking for a starting scene until it is found.
struct SetWalk {
    const eng::PackedScene* top_parent;
    const eng::PackedScene* looking_for;  // null once found, or when there is none
    Scenes held_back;                     // parents of the enclosing sets while still looking
    Scenes list;
    std::vector<const LevelSet*> walking;  // the sets being walked, outermost first

    // Takes a scene met on the walk: appends it, finds the starting scene, or passes it by.
    void meet(const std::shared_ptr<eng::PackedScene>& scene, bool is_parent) {
        if (!looking_for) {
            list.push_back(scene);
        } else if (scene.get() == looking_for) {
            looking_for = nullptr;
            list = held_back;
            list.push_back(scene);
        } else if (is_parent) {
            held_back.push_back(scene);
        }
    }

    void walk(const LevelSet& set) {
        if (std::find(walking.begin(), walking.end(), &set) != walking.end()) {
            LogUtils::log_error(eng::str("LevelSet '", set.get_path(), "' lists itself; skipped"));
            return;
        }
        walking.push_back(&set);
        const bool has_own_parent = set.parent_level && set.parent_level.get() != top_parent;
        const bool was_looking = looking_for != nullptr;
        if (has_own_parent) meet(set.parent_level, true);
        const bool held = has_own_parent && was_looking && looking_for;
        for (const std::shared_ptr<eng::Resource>& entry : set.sub_levels) {
            if (auto nested = std::dynamic_pointer_cast<LevelSet>(entry)) {
                walk(*nested);
            } else if (auto scene = std::dynamic_pointer_cast<eng::PackedScene>(entry)) {
                meet(scene, false);
            }
        }
        // The starting scene was not inside this set: its parent is no enclosing one.
        if (held && looking_for) held_back.pop_back();
        walking.pop_back();
    }
};

}  // namespace

Scenes LevelSet::get_sub_levels_from(const std::shared_ptr<eng::PackedScene>& starting_scene) const {
    const eng::PackedScene* start =
        starting_scene.get() == parent_level.get() ? nullptr : starting_scene.get();
    SetWalk walk{parent_level.get(), start, {}, {}, {}};
    walk.walk(*this);
    return walk.list;
}
