/*
 * Follows the on and off phases of a timer by the list of values its changed signal sends. The
 * list opens with the off phase, announced on entering the tree, and grows by one value at each
 * change.
 */
#include "game/systems/variators/oning_offing_timed.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

namespace {

struct OningOffingTimedTest : testing::Test {
    eng::SceneTree tree;
    std::vector<bool> phases;

    // The signal is connected before the node enters the tree; otherwise the opening false would
    // be missed.
    OningOffingTimed* add(double on_time, double off_time) {
        auto made = std::make_unique<OningOffingTimed>();
        made->oning_time = on_time;
        made->offing_time = off_time;
        made->changed.connect([this](bool on) { phases.push_back(on); });
        return tree.get_root()->add_child(std::move(made));
    }
};

TEST_F(OningOffingTimedTest, AnnouncesEachPhaseInRhythm) {
    add(1.0, 1.0);
    EXPECT_EQ(phases, std::vector<bool>{false});
    tree.step_frames(59);
    EXPECT_EQ(phases.size(), 1u);
    tree.step_frames(1);
    EXPECT_EQ(phases, (std::vector<bool>{false, true}));
    tree.step_frames(60);
    EXPECT_EQ(phases, (std::vector<bool>{false, true, false}));
}

// The 120 frames would bring two changes, but the notifier is never on screen, so time does not
// count.
TEST_F(OningOffingTimedTest, BehindANotifierOffScreenItStaysInItsPhase) {
    auto* notifier = tree.get_root()->add_new<eng::VisibleOnScreenNotifier3D>();
    OningOffingTimed* timed = add(1.0, 1.0);
    timed->only_if_on_screen = notifier;
    tree.step_frames(120);
    EXPECT_FALSE(notifier->is_on_screen());
    EXPECT_EQ(phases, std::vector<bool>{false});
}

TEST_F(OningOffingTimedTest, ALongFrameAnnouncesEveryPhaseItPassesThrough) {
    add(0.1, 0.1);
    // One step of 0.35 s crosses the changes at 0.1, 0.2 and 0.3, and each is announced in order.
    tree.step(0.35);
    EXPECT_EQ(phases, (std::vector<bool>{false, true, false, true}));
}

TEST_F(OningOffingTimedTest, TimesThatMakeNoRhythmAreRefused) {
    LogCapture log;
    OningOffingTimed* timed = add(0.0, 0.0);
    tree.step_frames(3);
    EXPECT_EQ(phases, std::vector<bool>{false});
    EXPECT_FALSE(timed->is_on);
    // Phases without length are reported once, not again in each of the three frames.
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
