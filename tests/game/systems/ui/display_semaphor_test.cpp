/*
 * The semaphore command first arms while a condition holds without a break, then runs a body for
 * as long as the condition goes on holding, and ends with either a success or a fail command. The
 * tests set `holding` and `body_ends` between frames and read the order of events from `trace`.
 * Its display sits in the HUD when there is one and is freed with the outcome.
 */
#include "game/systems/ui/display_semaphor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

struct SemaphorTest : testing::Test {
    LogCapture log;
    LevelWorld world;
    CommandTrace trace;
    bool holding = false;  // the condition the player keeps
    bool body_ends = false;

    // Steps of the level's frame: a frame's condition is the one set before it.
    void step_seconds(double seconds) { world.step_seconds(seconds); }
    // The HUD is found through its static instance, so frames are stepped for it to be ready
    // before a semaphore looks for it.
    void with_hud() {
        world.tree.get_root()->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate());
        world.tree.step_frames(2);
    }
    // The semaphore around a body that marks its start and ends when `body_ends` is set.
    void run(double arming = 1.25) {
        // The mark records that the body began; the process then keeps it running until a frame
        // finds `body_ends` set.
        Level::CmdRef body = cmd_sequence(
            {cmd_callable(trace.mark("body")),
             cmd_process(eng::Callable<bool(double)>([this](double) { return body_ends; }, "body_ends"))});
        world.level->cmd(DisplaySemaphor::cmd_semaphor(
            world.level, "challenge_traffic_semaphor",
            eng::Callable<bool()>([this] { return holding; }, "holding"), body,
            cmd_callable(trace.mark("success")), cmd_callable(trace.mark("fail")), arming));
    }
    // Null both without a HUD and after the display has been freed, so a test can use it to check
    // either.
    DisplaySemaphor* display() const {
        HUD* hud = HUD::instance.get();
        return hud ? hud->find_child_of_type<DisplaySemaphor>() : nullptr;
    }
    using Calls = std::vector<std::string>;
};

TEST_F(SemaphorTest, ABreakWhileArmingStartsItAgainAndArmingTakesGameTime) {
    with_hud();
    run();
    world.tree.step_frames(1);
    ASSERT_NE(display(), nullptr);
    EXPECT_EQ(display()->label_id.get()->get_text(), "challenge_traffic_semaphor");
    holding = true;
    // 1.0 s of the 1.25 s arming time is 0.8; the tolerance covers a frame more or less.
    step_seconds(1.0);
    EXPECT_NEAR(display()->get_progress(), 0.8, 0.02);
    EXPECT_TRUE(display()->get_condition());
    // A single frame without the condition puts the progress back to 0, so the 1.0 s already
    // gathered is lost.
    holding = false;
    world.tree.step_frames(1);
    EXPECT_EQ(display()->get_progress(), 0.0);
    holding = true;
    // 1.2 s is short of 1.25 s, and the next 0.1 s takes it past.
    step_seconds(1.2);
    EXPECT_TRUE(trace.calls.empty());
    step_seconds(0.1);
    EXPECT_EQ(trace.calls, Calls{"body"}) << "armed 1.25 s after the break";
    EXPECT_TRUE(display()->is_inside());

    // In slow motion the same arming takes longer in frames.
    holding = false;
    // The break ends the armed run; clearing the trace then leaves just the calls of the second
    // run to compare.
    world.tree.step_frames(1);
    trace.calls.clear();
    run();
    // At half speed 1.25 s of game time needs 2.5 s of frames: 2.4 s gives 1.2 s and is too short,
    // 2.6 s gives 1.3 s.
    world.tree.set_time_scale(0.5);
    holding = true;
    step_seconds(2.4);
    EXPECT_TRUE(trace.calls.empty());
    step_seconds(0.2);
    EXPECT_EQ(trace.calls, Calls{"body"});
}

TEST_F(SemaphorTest, OneStepWithoutTheConditionAfterArmingFailsAndStopsTheBody) {
    with_hud();
    run(0.0);
    holding = true;
    world.tree.step_frames(1);
    EXPECT_EQ(trace.calls, Calls{"body"}) << "no arming time: armed on the first step it holds";
    step_seconds(0.5);
    holding = false;
    world.tree.step_frames(1);
    // The body is allowed to end one frame after the break. Had it still been running, it could
    // now finish and report a success.
    body_ends = true;
    world.tree.step_frames(2);
    EXPECT_EQ(trace.calls, (Calls{"body", "fail"}));
    EXPECT_EQ(display(), nullptr) << "freed with the outcome";
}

TEST_F(SemaphorTest, ABreakInTheBodysLastStepIsASuccess) {
    with_hud();
    run(0.5);
    holding = true;
    step_seconds(0.6);
    // Here the break and the body's end fall in the same step, and the body's end decides.
    holding = false;
    body_ends = true;
    world.tree.step_frames(2);
    EXPECT_EQ(trace.calls, (Calls{"body", "success"}));
}

TEST_F(SemaphorTest, WithoutAHeadsUpDisplayItStillRunsAndEveryStartHasANewDisplay) {
    // This body ends as soon as it is called, so a run with no arming time is over within one
    // frame.
    Level::CmdRef body = cmd_callable(trace.mark("body"));
    Level::CmdRef semaphor = DisplaySemaphor::cmd_semaphor(
        world.level, "text", eng::Callable<bool()>([this] { return holding; }, "holding"), body,
        cmd_callable(trace.mark("success")), cmd_callable(trace.mark("fail")), 0.0);
    holding = true;
    for (int run = 0; run < 2; ++run) {
        // The same command object is started twice. A display is made at each start, so the
        // missing HUD is reported twice.
        world.level->cmd(semaphor);
        world.tree.step_frames(1);
    }
    EXPECT_EQ(trace.calls, (Calls{"body", "success", "body", "success"}));
    EXPECT_EQ(log.problems.size(), 2u) << "one error a run for the missing display";
}

}  // namespace
