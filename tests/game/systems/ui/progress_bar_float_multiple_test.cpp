/*
 * Builds a row that starts with one bar, lets set_data grow it, and reads back how a single fill
 * amount is shared among the bars. The fixture puts the first bar together from live nodes, and
 * the row makes the further bars by copying. Each test calls set_data before it judges the fills,
 * because that call settles how many bars there are and what each can hold.
 */
#include "game/systems/ui/progress_bar_float_multiple.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

// A row of one bar with its fill bar, a sized part and a charged switch, as scenes give it.
class ProgressBarFloatMultipleTest : public ::testing::Test {
protected:
    eng::SceneTree tree;
    ProgressBarFloatMultiple* row = nullptr;

    void SetUp() override {
        auto built = std::make_unique<ProgressBarFloatMultiple>();
        auto* bar = built->add_new<ProgressBarFloat>("Bar");
        auto* fill = bar->add_new<eng::ProgressBar>("Fill");
        // Without a step the value is not snapped, so the tests can compare shares such as 0.5
        // exactly.
        fill->set_step(0.0);
        bar->_progress_bar = fill;
        auto* size = bar->add_new<eng::Control>("Size");
        bar->_to_set_size_y.push_back(size);
        bar->_to_set_color_base.push_back(size);
        bar->add_new<eng::Control>("Glow");
        auto* charged = bar->add_new<Switch_Oning_Offing_AnimationPlayer>("Charged");
        // The fade added next names Glow by a path, which is resolved from this root: the bar,
        // parent of both the player and Glow.
        charged->set_root_node("..");
        SwitchAnimations::add_control_fade(*charged, "Glow");
        bar->_animation_charged = charged;
        // The bar's references are filled in before the row enters the tree. The tree then owns
        // the row, and the row member is a borrowed pointer.
        row = tree.get_root()->add_child(std::move(built));
        tree.step_frames(1);
    }

    std::vector<double> fills() {
        std::vector<double> values;
        for (ProgressBarFloat* bar : row->get_bars()) values.push_back(bar->_progress_bar.get()->get_value());
        return values;
    }
};

TEST_F(ProgressBarFloatMultipleTest, GrowsByCopiesOfTheLastBarAndSpreadsTheFillInOrder) {
    // One entry of data serves five bars: its red also reaches bar 3, checked below. The fill of
    // 1.5 is used up from the front, 1.0 in the first bar and 0.5 in the second.
    row->set_data(5, 2, {ProgressBarFloat::BarData{1.0, eng::Color(1, 0, 0), {}}}, 1.5);
    std::vector<ProgressBarFloat*> bars = row->get_bars();
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[1]->get_name(), "BarD");
    // A new bar is copied from the last one and gains a D, so the fourth copy carries four.
    EXPECT_EQ(bars[4]->get_name(), "BarDDDD");
    EXPECT_EQ(fills(), (std::vector<double>{1.0, 0.5, 0.0, 0.0, 0.0}));
    tree.step_frames(30);
    EXPECT_TRUE(bars[0]->_animation_charged.get()->is_set_to_on());
    EXPECT_TRUE(bars[1]->_animation_charged.get()->is_set_to_off());
    // Each copy looks after its own parts.
    EXPECT_NE(bars[1]->_progress_bar.get(), bars[0]->_progress_bar.get());
    EXPECT_EQ(bars[3]->_to_set_color_base[0].get()->get_modulate(), eng::Color(1, 0, 0));

    // Asking for fewer bars removes none, and later fills still reach past the third: 3.5 gives
    // three full bars and a half in the fourth.
    row->set_data(3, 1);
    EXPECT_EQ(row->get_bars().size(), 5u);
    row->set_fill(3.5);
    EXPECT_EQ(fills(), (std::vector<double>{1.0, 1.0, 1.0, 0.5, 0.0}));
    row->set_fill(-1.0);
    EXPECT_EQ(fills(), (std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.0}));
}

TEST_F(ProgressBarFloatMultipleTest, ACapacitySetsTheBarsMaximumAndHeight) {
    // The first bar holds 2.0 of the 2.5 and leaves 0.5 for the next. Height goes with capacity:
    // 10 for a maximum of 2.0, 5 for the entry left at its defaults.
    row->set_data(2, 2, {ProgressBarFloat::BarData{2.0, {}, {}}, ProgressBarFloat::BarData{}}, 2.5);
    std::vector<ProgressBarFloat*> bars = row->get_bars();
    EXPECT_EQ(fills(), (std::vector<double>{2.0, 0.5}));
    EXPECT_EQ(bars[0]->_progress_bar.get()->get_max(), 2.0);
    EXPECT_EQ(bars[0]->_to_set_size_y[0].get()->get_custom_minimum_size().y, 10.0f);
    EXPECT_EQ(bars[1]->_to_set_size_y[0].get()->get_custom_minimum_size().y, 5.0f);
}

TEST_F(ProgressBarFloatMultipleTest, DataMapsGiveTheBarsTheirLookAndPictureBarsFollow) {
    ProgressBarFloat* first = row->get_bars().front();
    // The picture bar is added before set_data makes the second bar, so the copy comes with one
    // too.
    auto* pictures = first->add_new<eng::TextureProgressBar>("Pictures");
    pictures->set_step(0.0);
    first->_texture_progress_bar = pictures;
    const eng::Dictionary map{{ProgressBarFloat::PROP_MAX_VALUE, 4},
                              {ProgressBarFloat::PROP_COLOR_BASE, eng::Color(1, 0, 0)},
                              {ProgressBarFloat::PROP_COLOR_HIGHLIGHT, eng::Color(0, 0, 1)}};
    // An empty map is valid input: its bar takes the 1.0 left over once the first has taken 4.0 of
    // the 5.0.
    row->set_data(2, 2, {ProgressBarFloat::BarData::from_map(map), ProgressBarFloat::BarData::from_map({})},
                  5.0);
    EXPECT_EQ(fills(), (std::vector<double>{4.0, 1.0}));
    EXPECT_EQ(pictures->get_max(), 4.0);
    EXPECT_EQ(pictures->get_value(), 4.0);
    EXPECT_EQ(pictures->get_tint_under(), eng::Color(1, 0, 0));
    EXPECT_EQ(pictures->get_tint_over(), eng::Color(0, 0, 1));
    // The copy's picture bar is its own.
    const ProgressBarFloat* copy = row->get_bars()[1];
    ASSERT_NE(copy->_texture_progress_bar.get(), nullptr);
    EXPECT_NE(copy->_texture_progress_bar.get(), pictures);
    EXPECT_EQ(copy->_texture_progress_bar.get()->get_value(), 1.0);
}

}  // namespace
