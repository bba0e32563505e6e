#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/access/high_contrast_settings.h"
#include "engine/math/color.h"

namespace eng {

/// Every accessibility choice of the player, stored as one JSON text.
struct AccessibilitySettings {
    static constexpr float SPEED_MIN = 0.25f;      ///< Slowest speech.
    static constexpr float SPEED_MAX = 3.25f;      ///< Fastest speech.
    static constexpr float FONT_RATIO_MIN = 1.0f;  ///< Smallest text size factor.
    static constexpr float FONT_RATIO_MAX = 1.5f;  ///< Largest text size factor.

    bool tts_enabled = false;                                          ///< Interface text is spoken.
    bool tts_dialogues_enabled = false;                                ///< Dialogue lines are spoken.
    float tts_speed = 1.0f;                                            ///< Interface speech rate.
    float tts_volume = 1.0f;                                           ///< Interface speech volume, 0 to 1.
    float tts_dialogue_speed = 1.0f;                                   ///< Dialogue speech rate.
    float tts_dialogue_volume = 1.0f;                                  ///< Dialogue speech volume, 0 to 1.
    HighContrastSettings high_contrast;                                ///< The high-contrast mode.
    float font_size_ratio = 1.0f;                                      ///< Text size factor.
    Color font_color_default = Color::BLACK;                           ///< Colour of plain text.
    Color font_color_highlight = Color::from_rgba8(0xff, 0x00, 0xff);  ///< Colour of highlighted text.
    std::vector<std::string> bbcode_removed_tags;  ///< Text effects switched off ("wave", "color", "shake").

    /// The settings as a JSON text.
    std::string to_text() const;
    /// Settings read from a JSON text. An empty text gives the defaults; a text that is not a JSON object
    /// gives them after a warning; a missing or mistyped value keeps its default; numbers are clamped to
    /// their ranges.
    static AccessibilitySettings from_text(std::string_view text);
    /// Brings every number into its range.
    void clamp();

    bool operator==(const AccessibilitySettings& other) const = default;
};

}  // namespace eng
