/*
 * Looks up a colour's tag name in a fixed table and wraps text in the matching colour tag.
 */
#include "game/systems/utils/rich_text_utils.h"

#include <array>

#include "engine/core/str.h"

std::string RichTextUtils::get_rich_text_color(RichTextColor c) {
    // Indexed by the enum's value, so the order must match RichTextColor: Red is 4 and gives
    // "red".
    static constexpr std::array<const char*, 12> kNames = {"black", "gray",  "white",   "blue",
                                                           "red",   "green", "yellow",  "orange",
                                                           "cyan",  "pink",  "magenta", "purple"};
    const auto index = static_cast<std::size_t>(c);
    return index < kNames.size() ? kNames[index] : "gray";
}

std::string RichTextUtils::in_color(std::string_view str, RichTextColor c) {
    return eng::str("[color=", get_rich_text_color(c), "]", str, "[/color]");
}
