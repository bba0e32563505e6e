#include "game/systems/level/commands/cmd_wait_signal.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/systems/level/level_commands.h"
#include "tests/support/log_capture.h"

namespace {

struct Door : eng::Object {
    eng::Signal<int, bool> opened;
};

// A level script that waits on a signal of its own: the signal dies before the queue that holds the wait.
struct GateLevel : eng::Clones<GateLevel, Level> {
    eng::Signal<> opened;
};

TEST(CMD_Wait_Signal, CountsOnlyEmissionsSinceItsStart) {
    Door door;
    auto wait = cmd_wait_signal(door.opened, &door, "opened");
    door.opened.emit(1, true);  // before the start: forgotten
    wait->_prepare();
    EXPECT_FALSE(wait->_cmd_process(0.0));
    EXPECT_EQ(wait->_get_text(0), "CMD_Wait_Signal (opened, emitted: false)");

    wait->_prepare();
    door.opened.emit(2, false);  // after the start, before the first step: counts
    door.opened.emit(3, false);
    EXPECT_EQ(wait->_get_text(0), "CMD_Wait_Signal (opened, emitted: true)");
    EXPECT_TRUE(wait->_cmd_process(0.0));

    wait->_prepare();  // a restart needs a new emission
    EXPECT_FALSE(wait->_cmd_process(0.1));
}

TEST(CMD_Wait_Signal, LetsGoOfItsConnectionAndReportsAGoneOwner) {
    LogCapture log;
    auto door = std::make_unique<Door>();
    auto kept = cmd_wait_signal(door->opened, door.get(), "opened");
    {
        auto dropped = cmd_wait_signal(door->opened, door.get(), "opened");
        EXPECT_EQ(door->opened.get_connection_count(), 2u);
    }
    EXPECT_EQ(door->opened.get_connection_count(), 1u);

    kept->_prepare();
    door.reset();
    const auto errors = eng::Log::error_count();
    EXPECT_TRUE(kept->_cmd_process(0.0));
    EXPECT_EQ(eng::Log::error_count() - errors, 1u);
    EXPECT_EQ(log.count("CMD_Wait_Signal (opened): the signal's owner is gone"), 2);
    kept.reset();  // no connection left to undo: the signal is gone
}

TEST(CMD_Wait_Signal, EitherTheSignalOrTheWaitMayGoFirst) {
    auto level = std::make_unique<GateLevel>();
    level->cmd(cmd_wait_signal(level->opened, level.get(), "opened"));
    level.reset();

    eng::Signal<> lasting;
    auto owner = std::make_unique<Door>();
    auto wait = cmd_wait_signal(lasting, owner.get(), "lasting");
    owner.reset();
    wait.reset();  // the signal lives on: the wait lets go of it
    EXPECT_EQ(lasting.get_connection_count(), 0u);
    lasting.emit();
}

}  // namespace
