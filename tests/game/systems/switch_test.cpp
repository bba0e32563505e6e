/*
 * Drives a switch with true, true, false and expects a log line for each request but a change
 * signal just for the two that alter the state, which ends OFF.
 */
#include "game/systems/switch.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/log_capture.h"

namespace {

TEST(Switch, LogsEveryRequestAndChangesOnlyOnANewState) {
    LogCapture log;
    Switch sw;
    sw.set_name("Door");
    std::vector<bool> changes;
    sw.change.connect([&](bool v) { changes.push_back(v); });
    sw.set_switch(true);
    sw.set_switch(true);
    sw.set_switch(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(sw.currentState, Switch::State::OFF);
    EXPECT_EQ(log.count("switch abstract set Door as true"), 2);
}

}  // namespace
