/*
 * Checks how a range limits and snaps its value, and that a tween can drive that value through a
 * property handle.
 */
#include "engine/ui/range.h"

#include <gtest/gtest.h>

#include "engine/anim/tween.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/progress_bar.h"

using namespace eng;

TEST(Range, ValuesClampSnapAndLeaveRoomForThePage) {
    Range r;
    r.set_step(0.5);
    struct Case {
        double in;
        double out;
    };
    // 1.2 is 2.4 steps and rounds to 2, giving 1.0; 1.3 is 2.6 steps and gives 1.5. The last case
    // leaves the value at 100 for the page check below.
    for (const Case& k : {Case{1.2, 1.0}, Case{1.3, 1.5}, Case{-3, 0}, Case{250, 100}})
        EXPECT_EQ((r.set_value(k.in), r.get_value()), k.out) << k.in;
    // The page takes room from the top: 100 - 20 = 80, and the value is pulled down to it.
    r.set_page(20);
    EXPECT_EQ(r.get_value(), 80);
    EXPECT_DOUBLE_EQ(r.get_as_ratio(), 0.8);
}

TEST(Range, ProgressBarValueTweensThroughItsHandle) {
    SceneTree tree;
    auto* bar = tree.get_root()->add_new<ProgressBar>();
    // A step of 0 turns snapping off, so the tween's fractions survive.
    bar->set_step(0);
    int changes = 0;
    bar->value_changed.connect([&] { ++changes; });
    tree.create_tween()->tween_property(bar, prop::ui::value, 50.0, 0.5);
    tree.step_frames(15);
    EXPECT_NEAR(bar->get_value(), 25, 2);
    tree.step_frames(30);
    EXPECT_EQ(bar->get_value(), 50);
    EXPECT_GT(changes, 10);
}
