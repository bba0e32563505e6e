/*
 * Squishes and releases a pad by calling the body handlers directly, then compares its scale and
 * the order of the signals in heard. Both movements jump to their begin scale at once and animate
 * from there. Cutting one short is not symmetrical: an interrupted unsquish still reports, an
 * interrupted squish does not.
 */
#include "game/systems/utils/feedback_squish.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct FeedbackSquishTest : testing::Test {
    eng::SceneTree tree;
    eng::Node3D* pad = tree.get_root()->add_new<eng::Node3D>();
    Feedback_Squish* squish = nullptr;
    std::vector<std::string> heard;

    FeedbackSquishTest() {
        pad->set_scale(eng::Vector3(1, 1, 1));
        auto made = std::make_unique<Feedback_Squish>();
        made->scaler = pad;
        squish = tree.get_root()->add_child(std::move(made));
        squish->squished.connect([this] { heard.push_back("squished"); });
        squish->unsquished.connect([this] { heard.push_back("unsquished"); });
        squish->animated.connect([this] { heard.push_back("animated"); });
    }
};

TEST_F(FeedbackSquishTest, ASquishSettlesAfterItsDuration) {
    squish->enter_body(nullptr);
    EXPECT_EQ(pad->get_scale(), squish->squished_begin);
    // Nothing after 4 frames and done after 5 puts the duration between about 0.067 and 0.083 s.
    tree.step_frames(4);
    EXPECT_TRUE(heard.empty());
    tree.step_frames(1);
    EXPECT_TRUE(pad->get_scale().is_equal_approx(eng::Vector3(1.2f, 0.25f, 1.2f)));
    EXPECT_EQ(heard, (std::vector<std::string>{"squished", "animated"}));
}

TEST_F(FeedbackSquishTest, AnUnsquishReportsOnceWhenItEnds) {
    squish->leave_body(nullptr);
    EXPECT_EQ(pad->get_scale(), squish->unsquished_begin);
    // 0.46 s of height after a quarter of 0.115 s: 29.3 frames.
    tree.step_frames(29);
    EXPECT_TRUE(heard.empty());
    tree.step_frames(1);
    EXPECT_TRUE(pad->get_scale().is_equal_approx(eng::Vector3(1, 1, 1)));
    EXPECT_EQ(heard, (std::vector<std::string>{"unsquished", "animated"}));
    // A further second shows that the end is reported a single time.
    tree.step_frames(60);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(FeedbackSquishTest, AnUnsquishCutByASquishReportsWhenTheSquishStarts) {
    squish->leave_body(nullptr);
    tree.step_frames(3);
    squish->enter_body(nullptr);
    // Checked before a frame is stepped: enter_body itself closes the running unsquish with both
    // signals. The new squish adds its own pair when it settles.
    EXPECT_EQ(heard, (std::vector<std::string>{"unsquished", "animated"}));
    tree.step_frames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"unsquished", "animated", "squished", "animated"}));
}

TEST_F(FeedbackSquishTest, ASquishCutShortReportsNothing) {
    squish->enter_body(nullptr);
    tree.step_frames(2);
    squish->leave_body(nullptr);
    tree.step_frames(60);
    // The squish was still running after 2 frames, so its pair is lost and just the unsquish is
    // heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"unsquished", "animated"}));
}

}  // namespace
