/*
 * Checks that a callable command runs its function once per start, and that it finishes without a
 * call or a log line when the object behind the callable is gone.
 */
#include "game/systems/level/commands/cmd_callable.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"
#include "tests/support/log_capture.h"

namespace {

// A bare object whose deletion makes a callable bound to it invalid.
struct Owner : eng::Object {};

TEST(CMD_Callable, CallsOncePerStartAndSkipsAGoneCallableSilently) {
    CommandTrace trace;
    auto call = cmd_callable(trace.mark("open"));
    EXPECT_EQ(steps_to_finish(*call, 0.1, 3), 1);
    EXPECT_TRUE(call->_cmd_process(0.1));  // stepped again without a start: nothing
    EXPECT_EQ(trace.calls.size(), 1u);
    // The helper prepares the command before stepping it, so the function runs a second time.
    EXPECT_EQ(steps_to_finish(*call, 0.1, 3), 1);
    EXPECT_EQ(trace.calls.size(), 2u);
    EXPECT_EQ(call->_get_text(0), "CMD_Callable (open)");

    LogCapture log;
    int called = 0;
    auto owner = std::make_unique<Owner>();
    auto gone = cmd_callable(eng::Callable<void()>::bind(
        owner.get(), [&] { ++called; }, "gone"));
    // Deleted between building the command and running it, as when a node dies while its commands
    // still wait.
    owner.reset();
    EXPECT_EQ(steps_to_finish(*gone, 0.1, 3), 1);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
