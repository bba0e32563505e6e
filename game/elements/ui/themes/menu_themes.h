#pragma once

#include <memory>
#include <string_view>

namespace eng {
class Theme;
}

/// The two looks of the pause menu and the prompts: the default menu theme and the high-contrast one
/// that they take while the accessibility service's high contrast is on.
class MenuThemes {
public:
    static constexpr std::string_view MENU_THEME = "res://elements/ui/themes/menu/menu_theme";
    static constexpr std::string_view HC_THEME = "res://elements/ui/themes/menu/hc_theme";

    /// The high-contrast theme when `high_contrast`, else the default menu theme.
    static std::shared_ptr<eng::Theme> theme_for(bool high_contrast);
};
