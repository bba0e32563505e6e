/*
 * Checks the command that runs its members one after another and can repeat the list. Instant
 * members follow each other within one step, but a new pass waits for the next step, which keeps
 * an endless sequence from looping inside a single call. Each member is prepared when its turn
 * comes and gets 0 s in its first step, so nothing is carried over from the pass before.
 */
#include "game/systems/level/commands/cmd_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"

namespace {

using Calls = std::vector<std::string>;

TEST(CMD_Sequence, InstantMembersRunInOneStepAndARepeatRunsOnTheNextStep) {
    CommandTrace trace;
    // The number is the repeats after the first pass, so 1 means two passes in all.
    auto sequence = cmd_sequence(
        {cmd_callable(trace.mark("a")), cmd_callable(trace.mark("b")), cmd_callable(trace.mark("c"))}, 1);
    sequence->_prepare();
    EXPECT_FALSE(sequence->_cmd_process(0.0));
    EXPECT_EQ(trace.calls, (Calls{"a", "b", "c"}));
    EXPECT_TRUE(sequence->_cmd_process(0.1));
    EXPECT_EQ(trace.calls, (Calls{"a", "b", "c", "a", "b", "c"}));
    EXPECT_EQ(sequence->get_completed_passes(), 2);

    // Finished and not prepared again: it answers finished and runs nothing.
    EXPECT_TRUE(sequence->_cmd_process(0.1));
    EXPECT_EQ(trace.calls.size(), 6u);

    // The nop in the middle doesn't cost a step, so all three finish together.
    auto once = cmd_sequence({cmd_callable(trace.mark("x")), cmd_nop(), cmd_callable(trace.mark("y"))});
    EXPECT_EQ(steps_to_finish(*once, 0.1, 5), 1);
}

TEST(CMD_Sequence, AnEndlessSequenceRunsExactlyOnePassPerStep) {
    CommandTrace trace;
    auto sequence = cmd_sequence({cmd_callable(trace.mark("a")), cmd_callable(trace.mark("b"))}, -1);
    sequence->_prepare();
    // The step limit belongs to the test, as the sequence itself never answers finished.
    for (int step = 1; step <= 4; ++step) {
        EXPECT_FALSE(sequence->_cmd_process(0.1));
        EXPECT_EQ(trace.calls.size(), std::size_t(2 * step));
    }
    EXPECT_EQ(sequence->get_completed_passes(), 4);
}

TEST(CMD_Sequence, EachMemberStartsWithNoElapsedTimeAndIsPreparedEveryPass) {
    std::vector<double> seen;
    // Finishes on every second call, so each pass holds it for two steps and records two times.
    auto record = cmd_process(eng::Callable<bool(double)>([&](double delta) {
        seen.push_back(delta);
        return seen.size() % 2 == 0;
    }));
    auto counter = cmd_wait_int(1);
    auto sequence = cmd_sequence({record, counter}, 1);
    sequence->_prepare();
    EXPECT_FALSE(sequence->_cmd_process(0.5));  // first step of the member: 0
    EXPECT_FALSE(sequence->_cmd_process(0.5));  // it finishes, the counter starts at 0 and waits
    // Set only after the counter has started, because its preparation puts the value back to 0.
    counter->value = 1;
    EXPECT_FALSE(sequence->_cmd_process(0.5));  // the counter is done: the pass ends, no new pass yet
    // A leftover 5 would let the counter finish at once in the second pass if it weren't prepared
    // again.
    counter->value = 5;
    EXPECT_FALSE(sequence->_cmd_process(0.5));  // second pass: the member again from 0 s
    EXPECT_FALSE(sequence->_cmd_process(0.5));  // the counter was prepared again: back to 0
    EXPECT_EQ(counter->value, 0);
    EXPECT_EQ(seen, (std::vector<double>{0.0, 0.5, 0.0, 0.5}));
}

TEST(CMD_Sequence, EmptyListsAndEntriesCompleteAPassOnEveryStep) {
    auto empty = cmd_sequence({});
    EXPECT_EQ(steps_to_finish(*empty, 0.1, 3), 1);
    auto endless_empty = cmd_sequence({}, -1);
    // Even without members a step completes just one pass, so 100 steps give 100 passes and no
    // hang.
    EXPECT_EQ(steps_to_finish(*endless_empty, 0.1, 100), 0);
    EXPECT_EQ(endless_empty->get_completed_passes(), 100);

    CommandTrace trace;
    // Null entries are passed over without taking a step: three passes need three steps.
    auto with_gap = cmd_sequence({nullptr, cmd_callable(trace.mark("a")), nullptr}, 2);
    EXPECT_EQ(steps_to_finish(*with_gap, 0.1, 5), 3);
    EXPECT_EQ(trace.calls, (Calls{"a", "a", "a"}));
}

TEST(CMD_Sequence, ItsTextCountsPassesAndMarksTheRunningMember) {
    auto sequence = cmd_sequence({cmd_nop(), cmd_wait_forever()}, 2);
    sequence->_prepare();
    sequence->_cmd_process(0.0);
    // The text names total passes, 2 repeats + 1 = 3. The argument 2 indents the member lines by
    // two spaces but not the heading.
    EXPECT_EQ(sequence->_get_text(2), "CMD_Sequence (Repeats: 0 of 3):\n     <<NOP>>\n  -> <<FOREVER>>");
    EXPECT_EQ(cmd_sequence({}, -1)->_get_text(0), "CMD_Sequence (Repeats: 0 of inf):");
}

}  // namespace
