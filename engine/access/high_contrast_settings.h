#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"

namespace eng {

/// What the player chose for high contrast.
struct HighContrastSettings {
    /// The colour groups with their default colours, in the order menus list them.
    static std::vector<std::pair<std::string, Color>> default_group_colors();

    bool enabled = false;                 ///< High contrast on.
    float background_visibility = 0.25f;  ///< 0 hides the scenery behind fog, 1 shows it fully.
    /// Every group's colour, in the order of `default_group_colors`.
    std::vector<std::pair<std::string, Color>> group_colors = default_group_colors();

    bool operator==(const HighContrastSettings& other) const = default;
};

}  // namespace eng
