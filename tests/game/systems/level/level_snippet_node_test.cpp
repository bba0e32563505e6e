/*
 * Checks how the sequence and parallel snippets turn their children into one command, and which
 * children they leave out. Each test hangs small scripted snippets under a composite, steps its
 * command by hand and looks at the number of steps and at the marks left in the trace. The fixture
 * supplies the world, the log and the trace.
 */
#include "game/systems/level/level_snippet_node.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_snippet_parallel.h"
#include "game/systems/level/level_snippet_sequence.h"
#include "tests/game/systems/level/snippet_fixture.h"

namespace {

TEST_F(SnippetFixture, CompositesWithoutActiveChildrenFinishOnTheirFirstStep) {
    struct Case {
        const char* name;
        std::function<Level_Snippet_ChildSet*(eng::Node*)> make;
        // An empty first-of parallel has no member whose end could end it, so it logs an error.
        // The other two count as complete without one.
        int errors;
    };
    const Case cases[] = {
        {"sequence", [](eng::Node* parent) { return parent->add_new<Level_Snippet_Sequence>(); }, 0},
        {"complete parallel",
         [](eng::Node* parent) {
             auto* parallel = parent->add_new<Level_Snippet_Parallel>();
             parallel->complete = true;
             return parallel;
         },
         0},
        {"first-of parallel", [](eng::Node* parent) { return parent->add_new<Level_Snippet_Parallel>(); }, 1},
    };
    for (const Case& c : cases) {
        // The cases share one log, so an error from an earlier case would be counted again.
        log.problems.clear();
        Level_Snippet_ChildSet* composite = c.make(world.level);
        composite->add_new<eng::Node>("NotASnippet");
        // Both skipped snippets would wait forever. If either were run, the composite could not
        // finish within the five steps allowed.
        add_snippet(composite, "Disabled", cmd_wait_forever())->disable = true;
        add_snippet(composite, "Inactive", cmd_wait_forever())
            ->set_process_mode(eng::Node::ProcessMode::Disabled);
        world.tree.step_frames(1);
        // Disabled and inactive snippets are counted, while the plain node is not: three children,
        // two snippets.
        EXPECT_EQ(composite->get_snippets_count(), 2) << c.name;
        EXPECT_EQ(steps_to_finish(*composite->cmd(world.level), FRAME, 5), 1) << c.name;
        EXPECT_EQ(int(log.problems.size()), c.errors) << c.name;
    }
}

TEST_F(SnippetFixture, AFirstOfParallelEndsWithItsFirstMemberAndStepsTheOthersNoMore) {
    auto* parallel = world.level->add_new<Level_Snippet_Parallel>();
    add_snippet(parallel, "Short", cmd_sequence({cmd_wait_seconds(0.5), cmd_callable(trace.mark("short"))}));
    add_snippet(parallel, "Long", cmd_sequence({cmd_wait_seconds(1.0), cmd_callable(trace.mark("long"))}));
    world.tree.step_frames(1);
    // A wait starts with no time on step 1 and 0.5 s is 30 frames, so the short member ends on
    // step 31. The long one would need 61.
    EXPECT_EQ(steps_to_finish(*parallel->cmd(world.level), FRAME, 200), 31);
    EXPECT_EQ(trace.calls, std::vector<std::string>{"short"});
}

TEST_F(SnippetFixture, ASequenceRunsItsActiveChildrenInChildOrder) {
    auto* sequence = world.level->add_new<Level_Snippet_Sequence>();
    add_snippet(sequence, "A", cmd_callable(trace.mark("a")));
    add_snippet(sequence, "Off", cmd_callable(trace.mark("off")))->disable = true;
    add_snippet(sequence, "B", cmd_callable(trace.mark("b")));
    world.tree.step_frames(1);
    // Callables take no time, so the sequence passes through both active members within a single
    // step.
    EXPECT_EQ(steps_to_finish(*sequence->cmd(world.level), FRAME, 5), 1);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(steps_to_finish(*Level_Snippet_Node().cmd(world.level), FRAME, 5), 1)
        << "a plain snippet is a Nop";
}

}  // namespace
