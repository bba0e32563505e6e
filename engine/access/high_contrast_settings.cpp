/*
 * Supplies a fresh list of default groups; HighContrastController takes its accepted names and
 * their order from it.
 */
#include "engine/access/high_contrast_settings.h"

namespace eng {

std::vector<std::pair<std::string, Color>> HighContrastSettings::default_group_colors() {
    return {
        {"enemy", Color::from_rgba8(0xff, 0x2d, 0x55)},
        {"scenery", Color::from_rgba8(0x57, 0x57, 0x6d)},
        {"neutral", Color::from_rgba8(0x00, 0xd4, 0xca)},
        {"danger", Color::from_rgba8(0xff, 0xcc, 0x00)},
    };
}

}  // namespace eng
