/*
 * Checks the settings' text form from three sides: a full round trip, text that cannot be used,
 * and numbers out of range. Bad input never makes loading fail; it ends in defaults or in the
 * nearest allowed value.
 */
#include "engine/access/accessibility_settings.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace eng;

TEST(AccessibilitySettings, RoundTripsThroughItsText) {
    AccessibilitySettings settings;
    settings.tts_enabled = true;
    settings.tts_dialogues_enabled = true;
    settings.tts_speed = 2.25f;
    settings.tts_volume = 0.5f;
    settings.tts_dialogue_speed = 0.75f;
    settings.tts_dialogue_volume = 0.25f;
    settings.high_contrast.enabled = true;
    settings.high_contrast.background_visibility = 0.6f;
    // Entry 3 is the "danger" group.
    settings.high_contrast.group_colors[3].second = Color::from_rgba8(0x00, 0x5c, 0xa8);
    // 1.3 has no exact binary form, so the text must keep enough digits for it to read back equal.
    settings.font_size_ratio = 1.3f;
    settings.font_color_default = Color::from_rgba8(0x57, 0x57, 0x6d);
    // The alpha of 0x80 checks that transparency survives the text form as well.
    settings.font_color_highlight = Color::from_rgba8(0x00, 0xd4, 0xca, 0x80);
    settings.bbcode_removed_tags = {"wave", "shake"};
    EXPECT_EQ(AccessibilitySettings::from_text(settings.to_text()), settings);
}

TEST(AccessibilitySettings, UnreadableValuesKeepTheirDefaults) {
    struct Case {
        const char* text;
        int warnings;
    };
    // Text that is not a JSON object gives one warning, while an object holding wrong types, bad
    // colours or unknown groups is accepted quietly and those entries are skipped.
    const Case cases[] = {
        {"", 0},
        {"not json at all", 1},
        {"[1, 2]", 1},
        {R"({"tts_speed": "fast", "tts_enabled": 1, "font_color_default": "#zz0000"})", 0},
        {R"({"high_contrast_groups": {"boss": "#ff0000"}, "bbcode_removed_tags": "wave"})", 0},
    };
    for (const Case& c : cases) {
        int warnings = 0;
        int id = Log::add_listener([&](const LogLine& line) { warnings += line.level == LogLevel::Warning; });
        EXPECT_EQ(AccessibilitySettings::from_text(c.text), AccessibilitySettings()) << c.text;
        Log::remove_listener(id);
        EXPECT_EQ(warnings, c.warnings) << c.text;
    }
}

TEST(AccessibilitySettings, StoredNumbersAreClampedToTheirRanges) {
    // Unlike a value of the wrong type, a number out of range is not dropped but moved to the
    // nearest limit: the visibility of 2 becomes 1 and the volume of -1 becomes 0.
    AccessibilitySettings settings = AccessibilitySettings::from_text(
        R"({"tts_speed": 99, "tts_volume": -1, "font_size_ratio": 0.5, "high_contrast_background_visibility": 2})");
    EXPECT_EQ(settings.tts_speed, AccessibilitySettings::SPEED_MAX);
    EXPECT_EQ(settings.tts_volume, 0.0f);
    EXPECT_EQ(settings.font_size_ratio, AccessibilitySettings::FONT_RATIO_MIN);
    EXPECT_EQ(settings.high_contrast.background_visibility, 1.0f);
}
