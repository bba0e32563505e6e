/*
 * Pins the KV7Colors palette to literal values, the accessibility list to its order, and the blend
 * helper to changing nothing but alpha. A deliberate palette change therefore needs the matching
 * change in these tables.
 */
#include "game/elements/colors/kv7_colors.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(KV7Colors, NineteenOpaqueColoursMatchTheirHexCodes) {
    // Names are looked up letter for letter, so a key must be spelled exactly as the name stored
    // in ALL.
    const std::map<std::string_view, std::string> hex{
        {"BLACK", "141404"},
        {"MAGENTA", "ff00ff"},
        {"MAGENTA_VERY_BRIGHT", "ffa8e8"},
        {"SKY_BLUE", "59b7ff"},
        {"GREENISH_BLUE_DARK", "008b85"},
        {"GREENISH_BLUE_MEDIUM", "00afa7"},
        {"GREENISH_BLUE", "00d4ca"},
        {"GREY_DARK", "393947"},
        {"GREY", "57576d"},
        {"GREY_LIGHT", "8b9fba"},
        {"BLUE", "005ca8"},
        {"RED", "991f33"},
        {"RED_LIGHT", "d32049"},
        {"RED_DARK", "57081a"},
        {"PINK", "860049"},
        {"PINK_LIGHGT", "e6007e"},
        {"PINK_DARK", "40032d"},
        {"PINK_BRIGHT", "ff44aa"},
        {"BUTTON_ICON", "ffffff"},
    };
    // The size check notices an added or removed colour; the lookup in the loop notices a renamed
    // one.
    ASSERT_EQ(KV7Colors::ALL.size(), hex.size());
    for (const KV7Colors::Named& named : KV7Colors::ALL) {
        auto it = hex.find(named.name);
        ASSERT_NE(it, hex.end()) << named.name;
        // to_html(false) leaves alpha out of the text, which is why opacity has its own check
        // below.
        EXPECT_EQ(named.color.to_html(false), it->second) << named.name;
        EXPECT_EQ(named.color.a, 1.0f) << named.name;
    }
}

TEST(KV7Colors, AccessibilityChoicesAreTheTenInTheirOrder) {
    const std::array<eng::Color, 10> expected{
        KV7Colors::BLACK,
        KV7Colors::BLUE,
        KV7Colors::BUTTON_ICON,
        KV7Colors::GREENISH_BLUE,
        KV7Colors::GREENISH_BLUE_DARK,
        KV7Colors::GREENISH_BLUE_MEDIUM,
        KV7Colors::GREY,
        KV7Colors::MAGENTA,
        KV7Colors::MAGENTA_VERY_BRIGHT,
        KV7Colors::PINK_BRIGHT,
    };
    // Arrays compare element by element, so swapping two choices fails even though the set of
    // colours is unchanged.
    EXPECT_EQ(KV7Colors::ACCESSIBILITY_CHOICES, expected);
}

TEST(KV7Colors, BlendTransparencyReplacesOnlyTheOpacity) {
    const eng::Color clear_white = KV7Colors::blend_transparency(KV7Colors::BUTTON_ICON, 0.0f);
    EXPECT_EQ(clear_white, eng::Color(1, 1, 1, 0));
    // The blend returns a new colour; the palette entry it was given must stay opaque.
    EXPECT_EQ(KV7Colors::BUTTON_ICON.a, 1.0f);
    const eng::Color half = KV7Colors::blend_transparency(KV7Colors::RED_LIGHT, 0.5f);
    EXPECT_EQ(half, KV7Colors::RED_LIGHT.with_alpha(0.5f));
}

}  // namespace
