/*
 * Checks that the wait calls its callable in each step, compares the answer with the waited value
 * and finishes on the first step where the operator holds. A table of cases drives the operators
 * with scripted answers, and a separate test covers two values that have no order between them.
 */
#include "game/systems/level/commands/cmd_wait_callable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"
#include "tests/support/log_capture.h"

namespace {

using Op = Level::CMD_Wait_Callable::Operator;

struct OperatorCase {
    std::string name;
    // A plain int, so that a case can also hold a number outside the enum, such as 17.
    int op;
    eng::Variant waited;
    std::vector<eng::Variant> answers;  // one per step
    int finishing_step;                 // 1 for the first, 0 for never
};

class WaitCallableOperators : public testing::TestWithParam<OperatorCase> {};

TEST_P(WaitCallableOperators, FinishesOnTheFirstStepWhoseAnswerCompares) {
    const OperatorCase& c = GetParam();
    // Counts the calls made so far. The step limit below equals the number of answers, so one call
    // per step keeps the index within the vector.
    std::size_t step = 0;
    auto wait = cmd_wait_callable(eng::Callable<eng::Variant()>([&] { return c.answers[step++]; }, "level"),
                                  c.waited, Op(c.op));
    EXPECT_EQ(steps_to_finish(*wait, 0.1, int(c.answers.size())), c.finishing_step);
}

// Strictness shows in LessThanHalf: 1.0, 0.75 and 0.5 are not below 0.5, so 0.49 ends it on step
// 4.
INSTANTIATE_TEST_SUITE_P(
    CMD_Wait_Callable, WaitCallableOperators,
    testing::Values(OperatorCase{"LessThanHalf", Op::LESS_THAN, 0.5, {1.0, 0.75, 0.5, 0.49, 0.1}, 4},
                    OperatorCase{"EqualAcrossNumberKinds", Op::EQUAL, 2, {1, 1.5, 2.0}, 3},
                    OperatorCase{"EqualByDefault", Op::EQUAL, true, {false, true}, 2},
                    OperatorCase{"NotEqual", Op::NOT_EQUAL, "idle", {"idle", "idle", "run"}, 3},
                    OperatorCase{"GreaterThan", Op::GREATER_THAN, 3, {3, 4}, 2},
                    OperatorCase{"LessOrEqual", Op::LESS_THAN_OR_EQUAL, 3, {4, 3}, 2},
                    OperatorCase{"GreaterOrEqual", Op::GREATER_THAN_OR_EQUAL, "b", {"a", "b"}, 2},
                    OperatorCase{"UnknownOperatorIsEqual", 17, 5, {4, 6, 5}, 3},
                    OperatorCase{"NeverHolds", Op::EQUAL, 1, {0, 0, 0}, 0}),
    [](const testing::TestParamInfo<OperatorCase>& info) { return info.param.name; });

TEST(CMD_Wait_Callable, AnOrderingOfValuesWithoutOneIsReportedOnceAndFinishes) {
    LogCapture log;
    // The error count is a running total, so only the difference from here on is checked.
    const auto errors = eng::Log::error_count();
    auto wait = cmd_wait_callable(eng::Callable<eng::Variant()>([] { return eng::Variant("ten"); }, "label"),
                                  10, Op::LESS_THAN);
    EXPECT_EQ(steps_to_finish(*wait, 0.1, 5), 1);
    EXPECT_EQ(eng::Log::error_count() - errors, 1u);
    EXPECT_EQ(log.count("CMD_Wait_Callable (label): cannot order String ten against int 10"), 2);
    EXPECT_EQ(wait->_get_text(0), "CMD_Wait_Callable (label - 2 - 10)");
}

}  // namespace
