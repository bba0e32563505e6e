#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/powerups/button/graphic_powerup_button.h"

/// The look of a powerup that gives no weapon: its icon, its colours and the shape of its button.
class Powerup_Graphic_Info : public eng::ResourceClones<Powerup_Graphic_Info> {
public:
    std::shared_ptr<eng::Texture2D> icon;
    eng::Color icon_color_custom = KV7Colors::BUTTON_ICON;  ///< the icon's colour when asked for
    bool use_color_custom_for_icon = false;                 ///< tint the icon with `icon_color_custom`
    eng::Color highlight = KV7Colors::GREENISH_BLUE_MEDIUM;
    eng::Color normal = KV7Colors::GREENISH_BLUE_DARK;
    Graphic_Powerup_Button::Style button_style = Graphic_Powerup_Button::Style::Octagon;

    const std::shared_ptr<eng::Texture2D>& get_icon() const { return icon; }
    /// `icon_color_custom` when asked for, else the highlight.
    eng::Color get_icon_color() const { return use_color_custom_for_icon ? icon_color_custom : highlight; }
    eng::Color get_highlight_color() const { return highlight; }
    eng::Color get_normal_color() const { return normal; }
    Graphic_Powerup_Button::Style get_button_style() const { return button_style; }
};
