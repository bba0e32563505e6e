/*
 * Runs the review wrapper against a fake plugin on a clock that the test moves by hand. A launch
 * first needs review info, which is either prepared beforehand or requested by the launch itself,
 * and then starts the plugin's flow. The tests follow the three ways this can go, namely ready,
 * too late and failed, through the plugin's counters and the wrapper's log lines.
 */
#include "game/elements/ui/menus/in_app_review_wrapper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/time.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/services/fake_in_app_review_plugin.h"
#include "tests/support/log_capture.h"

namespace {

class InAppReviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Time::set_ticks_source([this] { return now_usec; });
        // The plugin is the wrapper's child before the wrapper is ready.
        auto made = std::make_unique<InAppReviewWrapper>();
        plugin = made->add_new<eng::FakeInAppReviewPlugin>();
        wrapper = tree.get_root()->add_child(std::move(made));
        tree.step_frames(1);
    }
    // The source holds a pointer to this fixture, so it must be taken out before the fixture is
    // gone.
    void TearDown() override { eng::Time::set_ticks_source(nullptr); }

    // Steps frames 40 ms apart.
    void step(int frames) {
        // The 0.1 second limit lies between the second step, at 80 ms, and the third, at 120 ms.
        for (int i = 0; i < frames; ++i) {
            now_usec += 40'000;
            tree.step_frames(1);
        }
    }

    LogCapture log;
    std::uint64_t now_usec = 1'000'000;
    eng::SceneTree tree;
    InAppReviewWrapper* wrapper = nullptr;
    eng::FakeInAppReviewPlugin* plugin = nullptr;
};

const char* const COMPLETE = "[IN APP REVIEW] Flow complete!";

TEST_F(InAppReviewTest, AReadyRequestLaunchesAndCompletesAFrameLaterAndASecondLaunchDoesNotPrepareAgain) {
    plugin->flow_frames = 1;
    wrapper->prepare_review_flow();
    EXPECT_EQ(wrapper->info_state, InAppReviewWrapper::State::Ready);
    eng::start(wrapper->launch_review_flow());
    EXPECT_EQ(plugin->get_flow_launches(), 1);
    EXPECT_EQ(log.count(COMPLETE), 0);
    step(1);
    EXPECT_EQ(log.count(COMPLETE), 1);
    EXPECT_EQ(log.count("[IN APP REVIEW] Flow launch SUCCESS!!"), 1);

    eng::start(wrapper->launch_review_flow());
    step(1);
    // Two launches but a single request: the info from the first preparation serves the second
    // launch as well.
    EXPECT_EQ(plugin->get_info_requests(), 1);
    EXPECT_EQ(plugin->get_flow_launches(), 2);
    EXPECT_EQ(log.count(COMPLETE), 2);
}

TEST_F(InAppReviewTest, ARequestStillGeneratingAfterTheTimeOutEndsTheLaunchWithoutAReview) {
    // At 40 ms a frame the answer would take 4 seconds, far beyond the limit.
    plugin->info_frames = 100;
    eng::start(wrapper->launch_review_flow());
    step(2);  // 80 ms
    EXPECT_TRUE(log.problems.empty());
    step(1);  // 120 ms
    EXPECT_EQ(
        log.count(
            "[IN APP REVIEW] In-app-review error: timeout for 0.1 seconds while GENERATING review flow!"),
        1);
    // Goes on past the time-out to show that no launch follows late.
    step(2);
    EXPECT_EQ(plugin->get_flow_launches(), 0);
    EXPECT_EQ(log.count(COMPLETE), 0);
}

TEST_F(InAppReviewTest, AFailedRequestSkipsThePluginAndStillCompletes) {
    plugin->info_answer = eng::FakeInAppReviewPlugin::Answer::Failure;
    // No frame is stepped after this, so the failure must run through to completion within the
    // call.
    eng::start(wrapper->launch_review_flow());
    EXPECT_EQ(wrapper->info_state, InAppReviewWrapper::State::Error);
    EXPECT_EQ(plugin->get_flow_launches(), 0);
    EXPECT_EQ(log.count("[IN APP REVIEW] Generation FAIL!"), 1);
    EXPECT_EQ(log.count(COMPLETE), 1);
}

}  // namespace
