/*
 * Runs the fake review plugin through scripted answers and waiting times, and compares the signals
 * heard right after the calls with those heard two frames later. The plugin sits in a scene tree,
 * whose steps bring the delayed answers.
 */
#include "engine/services/fake_in_app_review_plugin.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;
using Answer = FakeInAppReviewPlugin::Answer;

TEST(FakeInAppReviewPlugin, AnswersEachCallAsScriptedInsideTheCallOrFramesLater) {
    struct Case {
        Answer answer;
        int frames;
        std::vector<std::string> after_call;
        std::vector<std::string> after_two_frames;
    };
    // With 0 frames the answer comes inside the call, so both lists are alike. With 2 frames the
    // first list is empty and the second is full. Never leaves both empty.
    const Case cases[] = {
        {Answer::Success, 0, {"info ok", "flow ok"}, {"info ok", "flow ok"}},
        {Answer::Failure, 0, {"info failed", "flow failed"}, {"info failed", "flow failed"}},
        {Answer::Success, 2, {}, {"info ok", "flow ok"}},
        {Answer::Never, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        auto* plugin = tree.get_root()->add_new<FakeInAppReviewPlugin>();
        plugin->info_answer = plugin->flow_answer = c.answer;
        plugin->info_frames = plugin->flow_frames = c.frames;
        std::vector<std::string> heard;
        // The signals must be connected before the calls below, because a zero-frame answer is
        // emitted before the call returns and would be missed.
        plugin->review_info_generated.connect([&] { heard.push_back("info ok"); });
        plugin->review_info_generation_failed.connect([&] { heard.push_back("info failed"); });
        plugin->review_flow_launched.connect([&] { heard.push_back("flow ok"); });
        plugin->review_flow_launch_failed.connect([&] { heard.push_back("flow failed"); });
        plugin->generate_review_info();
        plugin->launch_review_flow();
        EXPECT_EQ(heard, c.after_call) << c.frames;
        // Both waits run side by side: two steps are enough for two answers of two frames each.
        tree.step_frames(2);
        EXPECT_EQ(heard, c.after_two_frames) << c.frames;
        // Requests are counted whatever the answer is, even when none comes.
        EXPECT_EQ(plugin->get_info_requests(), 1);
        EXPECT_EQ(plugin->get_flow_launches(), 1);
    }
}
