/*
 * A DisplayFloat writes a value, its range and its place in that range to labels and a progress
 * bar, and shows one of two controls when the value lies outside. The fixture builds these parts
 * by hand and assigns them to the display's fields; a second display has none of them and must
 * still work.
 */
#include "game/systems/ui/display_float.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/progress_bar.h"

namespace {

class DisplayFloatTest : public ::testing::Test {
protected:
    void SetUp() override {
        display = tree.get_root()->add_new<DisplayFloat>("Display");
        display->label_id = display->add_new<eng::Label>("Id", "");
        display->label_min = display->add_new<eng::Label>("Min", "");
        display->label_max = display->add_new<eng::Label>("Max", "");
        display->label_value = display->add_new<eng::Label>("Value", "");
        display->label_value_percent = display->add_new<eng::Label>("Percent", "");
        auto* bar = display->add_new<eng::ProgressBar>("Bar");
        // A step of zero turns off rounding in the bar, so the 7.25 set later can be read back
        // exactly.
        bar->set_step(0.0);
        display->progress_bar = bar;
        display->enable_bellow_min = display->add_new<eng::Control>("Below");
        display->enable_above_max = display->add_new<eng::Control>("Above");
    }
    std::string text(const eng::Weak<eng::Label>& label) const { return label.get()->get_text(); }

    eng::SceneTree tree;
    DisplayFloat* display = nullptr;
};

TEST_F(DisplayFloatTest, ShowsTheValueItsPlaceInTheRangeAndWhetherItIsOutside) {
    struct Case {
        double min, max, value;
        int digits;
        std::string value_text, percent;
        bool below, above;
    };
    // The percent label shows a fraction that is not clamped: 12 in 0 to 10 gives 1.2, and -2
    // gives -0.2. Both bounds belong to the range, so 10 is not above it. In the empty range 4 to
    // 4 a division would be by zero; the result is 0 below 4 and 1 from 4 upwards.
    const std::vector<Case> cases = {
        {0, 10, 5, 0, "5", "0.5", false, false},      {0, 10, 12, 1, "12.0", "1.2", false, true},
        {0, 10, -2, 2, "-2.00", "-0.2", true, false}, {0, 10, 10, 0, "10", "1", false, false},
        {4, 4, 3, 0, "3", "0", true, false},          {4, 4, 4, 0, "4", "1", false, false},
        {4, 4, 9, 0, "9", "1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value_text);
        display->set_display("speed", c.min, c.max, c.value, eng::Color(1, 0, 0), c.digits);
        EXPECT_EQ(text(display->label_id), "speed");
        EXPECT_EQ(text(display->label_value), c.value_text);
        EXPECT_EQ(text(display->label_value_percent), c.percent);
        EXPECT_EQ(display->enable_bellow_min.get()->is_visible(), c.below);
        EXPECT_EQ(display->enable_above_max.get()->is_visible(), c.above);
        EXPECT_EQ(display->progress_bar.get()->get_modulate(), eng::Color(1, 0, 0));
    }
    // The digit count applies to the bounds as well as to the value.
    display->set_display("speed", 0, 10, 0, eng::Color::WHITE, 1);
    EXPECT_EQ(text(display->label_min), "0.0");
    EXPECT_EQ(text(display->label_max), "10.0");
    // Only the value is passed, so the one digit set above stays in force. 7.25 is exact in binary
    // and lies halfway, and the tie goes to the even digit: "7.2".
    display->set_display_value(7.25);
    EXPECT_EQ(text(display->label_value), "7.2");
    EXPECT_DOUBLE_EQ(display->progress_bar.get()->get_value(), 7.25);
}

TEST_F(DisplayFloatTest, WorksWithoutItsOptionalParts) {
    auto* bare = tree.get_root()->add_new<DisplayFloat>("Bare");
    bare->set_display("id", 0, 1, 0.5);
    // Without a digit count no decimals are shown, and 0.5 is again a tie that goes to the even
    // digit, 0.
    EXPECT_EQ(bare->value_to_str(0.5), "0");
}

}  // namespace
