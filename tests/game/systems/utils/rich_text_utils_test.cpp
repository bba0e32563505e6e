/*
 * Compares colour names and the tag pair put round a text; the number 40 cast to a colour comes
 * out as "gray".
 */
#include "game/systems/utils/rich_text_utils.h"

#include <gtest/gtest.h>

namespace {

using Color = RichTextUtils::RichTextColor;

TEST(RichTextUtils, NamesTheColoursAndWrapsText) {
    EXPECT_EQ(RichTextUtils::get_rich_text_color(Color::Black), "black");
    EXPECT_EQ(RichTextUtils::get_rich_text_color(Color::Purple), "purple");
    EXPECT_EQ(RichTextUtils::get_rich_text_color(static_cast<Color>(40)), "gray");
    EXPECT_EQ(RichTextUtils::in_color("hi", Color::Cyan), "[color=cyan]hi[/color]");
}

}  // namespace
