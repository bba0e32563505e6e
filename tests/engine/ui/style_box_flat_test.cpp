/*
 * Changes one style box step by step and checks that its minimum size keeps matching the margins
 * it reports. A side whose content margin is negative takes its border width as margin.
 */
#include "engine/ui/style_box_flat.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace eng;

TEST(StyleBoxFlat, MinimumSizeFollowsEveryChangeOfTheMarginsAndBorders) {
    using Side = StyleBoxFlat::Side;
    struct Case {
        const char* name;
        std::function<void(StyleBoxFlat&)> change;
    };
    // Each change follows the ones before it on the same box, so that a margin falls back to its border
    // and back again.
    const Case cases[] = {
        {"one border", [](StyleBoxFlat& b) { b.set_border_width(Side::LEFT, 3); }},
        {"every border", [](StyleBoxFlat& b) { b.set_border_width_all(2.5f); }},
        {"one margin", [](StyleBoxFlat& b) { b.set_content_margin(Side::TOP, 7); }},
        {"every margin", [](StyleBoxFlat& b) { b.set_content_margin_all(4); }},
        {"a margin back to its border", [](StyleBoxFlat& b) { b.set_content_margin(Side::RIGHT, -1); }},
        {"the border under a margin", [](StyleBoxFlat& b) { b.set_border_width(Side::TOP, 9); }},
        {"the border a margin falls back to", [](StyleBoxFlat& b) { b.set_border_width(Side::RIGHT, 6); }},
    };
    StyleBoxFlat box;
    EXPECT_EQ(box.get_minimum_size(), Vector2(0, 0));
    // Comparing with get_margin shows that the two agree after each change; the fixed numbers
    // after the loop show that they agree on the right values.
    for (const Case& c : cases) {
        c.change(box);
        const Vector2 sums(box.get_margin(Side::LEFT) + box.get_margin(Side::RIGHT),
                           box.get_margin(Side::TOP) + box.get_margin(Side::BOTTOM));
        EXPECT_EQ(box.get_minimum_size(), sums) << c.name;
    }
    // Left, top and bottom keep the margin of 4, and right falls back to its border of 6. The top
    // border of 9 doesn't count, because that side has a margin of its own.
    EXPECT_EQ(box.get_minimum_size(), Vector2(4 + 6, 4 + 4));
    EXPECT_EQ(StyleBoxFlat::make_empty(5)->get_minimum_size(), Vector2(10, 10));
}
