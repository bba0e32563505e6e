/*
 * Checks the text that level commands give for themselves, how two static commands finish, and
 * what happens when the owner of a command's callable has been destroyed. The two tables hold
 * factories instead of finished commands, so each test builds its own command when it runs. Text
 * cases prepare a command and compare its description, while the callable cases destroy the owner
 * first and then count steps and logged errors.
 */
#include "game/systems/level/level_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "tests/support/command_trace.h"
#include "tests/support/log_capture.h"

namespace {

// Exists to be bound to a callable and then destroyed, which makes that callable invalid.
struct Owner : eng::Object {};

struct TextCase {
    std::string name;
    std::function<Level::CmdRef()> make;
    std::string text;
};

class CommandTexts : public testing::TestWithParam<TextCase> {};

TEST_P(CommandTexts, DescribeThemselvesAsBuilt) {
    Level::CmdRef command = GetParam().make();
    command->_prepare();
    EXPECT_EQ(command->to_string(), GetParam().text);
}

// A waiting callable prints its name, its comparison as a number and the value compared against,
// so "hp - 5 - 0.5" has the comparison in the middle although it is passed last.
INSTANTIATE_TEST_SUITE_P(
    Level, CommandTexts,
    testing::Values(TextCase{"Base", [] { return Level::CMD::Nop(); }, "-- empty cmd nop --"},
                    TextCase{"Nop", [] { return cmd_nop(); }, "<<NOP>>"},
                    TextCase{"Forever", [] { return cmd_wait_forever(); }, "<<FOREVER>>"},
                    TextCase{"WaitInt", [] { return cmd_wait_int(3); }, "CMD_Wait_Int (3): 0"},
                    TextCase{"WaitSeconds", [] { return cmd_wait_seconds(1.5); },
                             "CMD_Wait_Seconds (1.5): 0"},
                    TextCase{"PrintLog", [] { return cmd_print_log("hello"); }, "# hello"},
                    TextCase{"WaitCallable",
                             [] {
                                 return cmd_wait_callable(
                                     eng::Callable<eng::Variant()>([] { return 1; }, "hp"), 0.5,
                                     Level::CMD_Wait_Callable::GREATER_THAN_OR_EQUAL);
                             },
                             "CMD_Wait_Callable (hp - 5 - 0.5)"},
                    TextCase{"NopEternally", [] { return Level::CMD::NopEternally(); },
                             "CMD_Wait_Callable (false - 0 - true)"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(Level, TheTwoStaticNopsFinishAtOnceAndNever) {
    EXPECT_EQ(steps_to_finish(*Level::CMD::Nop(), 0.1, 5), 1);
    // Zero is the result for a command that did not finish, here within 50 steps.
    EXPECT_EQ(steps_to_finish(*Level::CMD::NopEternally(), 0.1, 50), 0);
    EXPECT_EQ(Level::CMD::_ident(4), "    ");
}

TEST(Level, ANestedTreeListsItsMembersIndentedAndMarksWhatRuns) {
    auto counter = cmd_wait_int(2);
    // The last argument of a sequence counts extra runs: 1 prints as "of 2" and -1 as "of inf".
    // For the parallel group it is the number of members that must complete, so 1 prints as "of
    // 1".
    auto tree = cmd_sequence(
        {cmd_print_log("start"),
         cmd_parallel({cmd_sequence({counter, cmd_nop()}, -1), cmd_wait_seconds(5)}, 1), cmd_wait_forever()},
        1);
    tree->_prepare();
    // A single step is enough to pass the finished log line and enter the parallel group, and its
    // zero delta leaves the elapsed seconds at 0.
    tree->_cmd_process(0.0);
    // Each level indents by three columns. The arrow takes up those columns in front of a running
    // member, so texts on one level stay aligned.
    EXPECT_EQ(tree->to_string(),
              "CMD_Sequence (Repeats: 0 of 2):\n"
              "   # start\n"
              "-> CMD_Parallel: (0 of 1 complete)\n"
              "   -> CMD_Sequence (Repeats: 0 of inf):\n"
              "      -> CMD_Wait_Int (2): 0\n"
              "         <<NOP>>\n"
              "   -> CMD_Wait_Seconds (5): 0\n"
              "   <<FOREVER>>");
}

struct InvalidCase {
    std::string name;
    std::function<Level::CmdRef(const Owner*)> make;  // a command whose callable `owner` owns
    // The expected rise of the error counter; zero means that the command must finish without
    // reporting anything.
    int errors;
};

class GoneCallables : public testing::TestWithParam<InvalidCase> {};

TEST_P(GoneCallables, FinishTheCommandInsteadOfHangingTheLevel) {
    LogCapture log;
    auto owner = std::make_unique<Owner>();
    Level::CmdRef command = GetParam().make(owner.get());
    // The command is built while the owner lives and run after its death, which is the order in
    // which a level would meet a vanished object.
    owner.reset();
    // The counter belongs to the log as a whole and not to this test, so the difference is
    // compared.
    const auto errors = eng::Log::error_count();
    EXPECT_EQ(steps_to_finish(*command, 0.1, 10), 1);
    EXPECT_EQ(eng::Log::error_count() - errors, std::uint64_t(GetParam().errors));
    // The captured log holds the message twice for each counted error, hence the factor 2.
    EXPECT_EQ(log.count("Callable gone is not valid!"), 2 * GetParam().errors);
}

// The signature must be written out at each use, while the type of the lambda is deduced. The name
// "gone" is what the expected message contains.
template <class Sig, class F>
eng::Callable<Sig> owned(const Owner* owner, F f) {
    return eng::Callable<Sig>::bind(owner, std::move(f), "gone");
}

INSTANTIATE_TEST_SUITE_P(
    Level, GoneCallables,
    testing::Values(InvalidCase{"Branch",
                                [](const Owner* o) {
                                    // Both branches wait forever, so finishing on the first step
                                    // proves that neither was entered.
                                    return cmd_branch(owned<bool()>(o, [] { return true; }),
                                                      cmd_wait_forever(), cmd_wait_forever());
                                },
                                1},
                    InvalidCase{"Process",
                                [](const Owner* o) {
                                    // If it were called, this callable would keep returning false
                                    // and the command would not finish.
                                    return cmd_process(owned<bool(double)>(o, [](double) { return false; }));
                                },
                                1},
                    InvalidCase{"RepeatWhile",
                                [](const Owner* o) {
                                    return cmd_repeat_while(owned<bool()>(o, [] { return true; }),
                                                            {cmd_wait_forever()});
                                },
                                1},
                    InvalidCase{"WaitCallable",
                                [](const Owner* o) {
                                    return cmd_wait_callable(
                                        owned<eng::Variant()>(o, [] { return eng::Variant(false); }));
                                },
                                1},
                    InvalidCase{"WaitSecondsDynamic",
                                [](const Owner* o) {
                                    // Ten steps of 0.1 seconds make one second, so a wait of 9
                                    // seconds could not end within the limit by itself.
                                    return cmd_wait_seconds_dynamic(owned<double()>(o, [] { return 9.0; }));
                                },
                                1},
                    InvalidCase{"AwaitAsync",
                                [](const Owner* o) {
                                    return cmd_await_async_callable(
                                        owned<eng::Coro<>()>(o, [] { return eng::Coro<>(); }));
                                },
                                1},
                    InvalidCase{"CallableStaysSilent",
                                [](const Owner* o) { return cmd_callable(owned<void()>(o, [] {})); }, 0}),
    [](const testing::TestParamInfo<InvalidCase>& info) { return info.param.name; });

}  // namespace
