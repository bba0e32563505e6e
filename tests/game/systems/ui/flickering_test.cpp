/*
 * A Flickering node shows and hides a target, or itself when it has none, in a rhythm that starts
 * anew when it enters the tree. The tests step single frames and compare the visibility with the
 * frame at which each change is due.
 */
#include "game/systems/ui/flickering.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct FlickeringTest : testing::Test {
    eng::SceneTree tree;
    // Frames of the next `count` in which the node was shown.
    std::vector<bool> shown(const eng::Node3D& node, int count) {
        std::vector<bool> out;
        for (int i = 0; i < count; ++i) {
            tree.step_frames(1);
            out.push_back(node.is_visible());
        }
        return out;
    }
};

TEST_F(FlickeringTest, ShownHalfASecondHiddenAFifthAgainAndAgain) {
    Flickering* blink = tree.get_root()->add_new<Flickering>();
    const std::vector<bool> frames = shown(*blink, 84);
    for (int i = 0; i < 84; ++i) {
        // At 60 frames a second, 0.5 s shown is 30 frames and 0.2 s hidden is 12, which makes 42.
        // The first change shows after the 30th step, at index 29; indices 29 to 40 are hidden and
        // 41 is shown again.
        const int in_period = i % 42;
        EXPECT_EQ(frames[std::size_t(i)], in_period < 29 || in_period == 41) << i;
    }
}

TEST_F(FlickeringTest, ItBlinksItsTargetAndEnteringAgainRestartsTheRhythm) {
    auto made = std::make_unique<Flickering>();
    auto* target = made->add_new<eng::Node3D>();
    made->flickering = target;
    Flickering* blink = tree.get_root()->add_child(std::move(made));
    tree.step_frames(40);
    EXPECT_FALSE(target->is_visible());
    EXPECT_TRUE(blink->is_visible());
    std::unique_ptr<eng::Node> out = blink->detach();
    tree.get_root()->add_child_node(std::move(out));
    // The target was hidden when its node left, so it is shown by hand. The full 29 visible frames
    // that follow prove the old rhythm was not resumed.
    target->show();
    tree.step_frames(29);
    EXPECT_TRUE(target->is_visible());
    tree.step_frames(1);
    EXPECT_FALSE(target->is_visible());
}

TEST_F(FlickeringTest, TimesOfZeroStillWaitAFrameEachPass) {
    auto made = std::make_unique<Flickering>();
    made->time_on = 0.0;
    made->time_off = 0.0;
    Flickering* blink = tree.get_root()->add_child(std::move(made));
    int changes = 0;
    blink->visibility_changed.connect([&] { ++changes; });
    tree.step_frames(10);
    EXPECT_GT(changes, 0);
    // Ten frames allow at most two changes each, on and off. Without a wait in the loop, the first
    // step would not return.
    EXPECT_LE(changes, 20);
}

}  // namespace
