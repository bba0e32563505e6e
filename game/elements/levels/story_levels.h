#pragma once

#include <memory>
#include <vector>

class LevelInfo;

/// The descriptions of the story levels, in story order, and of the arcade level: what the save-slot
/// panels and the hub show and open.
namespace story_levels {

/// The story level descriptions that exist, in story order.
std::vector<std::shared_ptr<LevelInfo>> load_story_levels();
/// The arcade level's description, or null when there is none.
std::shared_ptr<LevelInfo> load_arcade_level();

}  // namespace story_levels
