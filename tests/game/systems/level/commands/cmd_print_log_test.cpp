/*
 * Checks that the print command writes its line once, with the frame number added, and finishes in
 * the same step.
 */
#include "game/systems/level/commands/cmd_print_log.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"
#include "tests/support/log_capture.h"

namespace {

TEST(CMD_Print_Log, PrintsTheColouredLineWithThePhysicsFrameAndFinishes) {
    eng::SceneTree tree;
    // Moves the frame counter to 3, the number expected in brackets at the end of the line.
    tree.step_frames(3);
    LogCapture log;
    auto print = cmd_print_log("boss arrives", "red");
    EXPECT_EQ(steps_to_finish(*print, 0.1, 3), 1);
    // The colour doesn't show up in the captured text.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"boss arrives [3]"}));
    EXPECT_EQ(print->_get_text(0), "# boss arrives");
}

}  // namespace
