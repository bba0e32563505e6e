#pragma once

#include <array>
#include <string_view>

#include "engine/math/color.h"

/// The game's palette: named opaque colours shared by the interface, the score displays, level descriptions,
/// the hub, the bosses and the developer tools. `GREENISH_BLUE` is the accent colour; `BUTTON_ICON` the
/// colour of button icons.
class KV7Colors {
public:
    static constexpr eng::Color BLACK = eng::Color::from_rgba8(0x14, 0x14, 0x04);                 ///< 141404
    static constexpr eng::Color MAGENTA = eng::Color::from_rgba8(0xFF, 0x00, 0xFF);               ///< FF00FF
    static constexpr eng::Color MAGENTA_VERY_BRIGHT = eng::Color::from_rgba8(0xFF, 0xA8, 0xE8);   ///< ffa8e8
    static constexpr eng::Color SKY_BLUE = eng::Color::from_rgba8(0x59, 0xB7, 0xFF);              ///< 59b7ff
    static constexpr eng::Color GREENISH_BLUE_DARK = eng::Color::from_rgba8(0x00, 0x8B, 0x85);    ///< 008b85
    static constexpr eng::Color GREENISH_BLUE_MEDIUM = eng::Color::from_rgba8(0x00, 0xAF, 0xA7);  ///< 00afa7
    static constexpr eng::Color GREENISH_BLUE = eng::Color::from_rgba8(0x00, 0xD4, 0xCA);         ///< 00d4ca
    static constexpr eng::Color GREY_DARK = eng::Color::from_rgba8(0x39, 0x39, 0x47);             ///< 393947
    static constexpr eng::Color GREY = eng::Color::from_rgba8(0x57, 0x57, 0x6D);                  ///< 57576d
    static constexpr eng::Color GREY_LIGHT = eng::Color::from_rgba8(0x8B, 0x9F, 0xBA);            ///< 8b9fba
    static constexpr eng::Color BLUE = eng::Color::from_rgba8(0x00, 0x5C, 0xA8);                  ///< 005ca8
    static constexpr eng::Color RED = eng::Color::from_rgba8(0x99, 0x1F, 0x33);                   ///< 991f33
    static constexpr eng::Color RED_LIGHT = eng::Color::from_rgba8(0xD3, 0x20, 0x49);             ///< d32049
    static constexpr eng::Color RED_DARK = eng::Color::from_rgba8(0x57, 0x08, 0x1A);              ///< 57081a
    static constexpr eng::Color PINK = eng::Color::from_rgba8(0x86, 0x00, 0x49);                  ///< 860049
    static constexpr eng::Color PINK_LIGHGT = eng::Color::from_rgba8(0xE6, 0x00, 0x7E);           ///< e6007e
    static constexpr eng::Color PINK_DARK = eng::Color::from_rgba8(0x40, 0x03, 0x2D);             ///< 40032d
    static constexpr eng::Color PINK_BRIGHT = eng::Color::from_rgba8(0xFF, 0x44, 0xAA);           ///< ff44aa
    static constexpr eng::Color BUTTON_ICON = eng::Color::from_rgba8(0xFF, 0xFF, 0xFF);           ///< FFFFFF

    /// A palette colour with its name.
    struct Named {
        std::string_view name;  ///< the constant's name
        eng::Color color;       ///< the constant
    };
    /// Every colour of the palette with its name, in the palette's order.
    static constexpr std::array<Named, 19> ALL{{
        {"BLACK", BLACK},
        {"MAGENTA", MAGENTA},
        {"MAGENTA_VERY_BRIGHT", MAGENTA_VERY_BRIGHT},
        {"SKY_BLUE", SKY_BLUE},
        {"GREENISH_BLUE_DARK", GREENISH_BLUE_DARK},
        {"GREENISH_BLUE_MEDIUM", GREENISH_BLUE_MEDIUM},
        {"GREENISH_BLUE", GREENISH_BLUE},
        {"GREY_DARK", GREY_DARK},
        {"GREY", GREY},
        {"GREY_LIGHT", GREY_LIGHT},
        {"BLUE", BLUE},
        {"RED", RED},
        {"RED_LIGHT", RED_LIGHT},
        {"RED_DARK", RED_DARK},
        {"PINK", PINK},
        {"PINK_LIGHGT", PINK_LIGHGT},
        {"PINK_DARK", PINK_DARK},
        {"PINK_BRIGHT", PINK_BRIGHT},
        {"BUTTON_ICON", BUTTON_ICON},
    }};
    /// The colours the accessibility settings offer for high contrast, in the order they are offered.
    static constexpr std::array<eng::Color, 10> ACCESSIBILITY_CHOICES{
        BLACK, BLUE,    BUTTON_ICON,         GREENISH_BLUE, GREENISH_BLUE_DARK, GREENISH_BLUE_MEDIUM,
        GREY,  MAGENTA, MAGENTA_VERY_BRIGHT, PINK_BRIGHT,
    };

    /// `c` with its opacity replaced by `a` (0 transparent, 1 opaque); red, green and blue unchanged.
    static constexpr eng::Color blend_transparency(eng::Color c, float a) { return c.with_alpha(a); }
};
