#include "game/elements/levels/story_levels.h"

#include <string_view>

#include "engine/scene/resource_loader.h"
#include "game/elements/levels/level_infos.h"
#include "game/systems/level/level_info.h"

namespace story_levels {

namespace {

// A description that is missing is left to the caller to report: it knows what goes without it.
std::shared_ptr<LevelInfo> load_if_there(std::string_view path) {
    return eng::ResourceLoader::exists(path) ? eng::load<LevelInfo>(path) : nullptr;
}

}  // namespace

std::vector<std::shared_ptr<LevelInfo>> load_story_levels() {
    std::vector<std::shared_ptr<LevelInfo>> levels;
    for (std::string_view path : level_infos::STORY)
        if (std::shared_ptr<LevelInfo> level = load_if_there(path)) levels.push_back(std::move(level));
    return levels;
}

std::shared_ptr<LevelInfo> load_arcade_level() {
    return load_if_there(level_infos::LVL_INFO_ARCADE);
}

}  // namespace story_levels
