#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene_tree.h"

class LevelInfo;

namespace kv7 {

/// What the command line asks of the start-up.
struct StartupOptions {
    std::string user_dir;  ///< folder for settings and saves ("" for the default)
    std::string level;     ///< level description to open first ("" for the save-slot screen)
    std::string scene;     ///< scene to run instead of the start-up scene ("" for none)
    /// Turns the developer tools on or off once they have initialised (none: the stored master switch).
    std::optional<bool> dev_tools;
};

/// The registered level description (a resource named "lvl_info...") whose level is the scene at
/// `scene_path`, or null.
std::shared_ptr<LevelInfo> find_level_info_of_scene(std::string_view scene_path);

/// Builds the start-up scene in `tree`. Returns false (after printing why) when the options cannot be met.
bool install_startup_scene(eng::SceneTree& tree, const StartupOptions& options);

}  // namespace kv7
