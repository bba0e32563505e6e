/*
 * Starts the door branch snippet in a small level, removes doors and reads from the trace which
 * branch ran. The doors are plain nodes, so their going away is all the snippet has to react to.
 * Each branch is a callable that leaves its mark, and frames must be stepped after a removal
 * before the mark can be read.
 */
#include "game/elements/levels/lvl_3/level_snippet_choose_door_branch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/systems/level/level_commands.h"
#include "tests/game/systems/level/snippet_fixture.h"

namespace {

TEST_F(SnippetFixture, TheDoorGoneFirstChoosesItsBranchAndATieTakesA) {
    struct Case {
        bool a_goes;
        bool b_goes;
        std::string branch;
    };
    for (const Case& c : {Case{false, true, "b"}, Case{true, false, "a"}, Case{true, true, "a"}}) {
        trace.calls.clear();
        auto* branch = world.level->add_new<Level_Snippet_FactoryBranch>();
        eng::Node* door_a = world.level->add_new<eng::Node>("DoorA");
        eng::Node* door_b = world.level->add_new<eng::Node>("DoorB");
        branch->door_a = door_a;
        branch->door_b = door_b;
        branch->branch_a = add_snippet(branch, "A", cmd_callable(trace.mark("a")));
        branch->branch_b = add_snippet(branch, "B", cmd_callable(trace.mark("b")));
        world.tree.step_frames(1);
        world.level->cmd(branch->cmd(world.level));
        world.tree.step_frames(3);
        EXPECT_TRUE(trace.calls.empty());
        // Both removals are queued before the next step, so in the third case neither door goes
        // first and the tie falls to a.
        if (c.a_goes) door_a->queue_free();
        if (c.b_goes) door_b->queue_free();
        world.tree.step_frames(2);
        EXPECT_EQ(trace.calls, std::vector<std::string>{c.branch}) << c.a_goes << c.b_goes;
        // The same level serves all three cases, so the door still standing is cleared away too.
        if (!c.a_goes) door_a->queue_free();
        if (!c.b_goes) door_b->queue_free();
    }
}

TEST_F(SnippetFixture, ADoorBranchWithoutItsBranchSnippetRunsNothingThere) {
    auto* branch = world.level->add_new<Level_Snippet_FactoryBranch>();
    branch->door_a = world.level->add_new<eng::Node>("DoorA");
    branch->door_b = world.level->add_new<eng::Node>("DoorB");
    branch->branch_a = add_snippet(branch, "A", cmd_callable(trace.mark("a")));
    world.tree.step_frames(1);
    world.level->cmd_array({branch->cmd(world.level), cmd_callable(trace.mark("done"))});
    // The missing branch_b is reported once as the command starts, before a door goes; the
    // sequence still reaches done afterwards.
    EXPECT_EQ(log.problems.size(), 1u);
    branch->door_b.get()->queue_free();
    world.tree.step_frames(2);
    EXPECT_EQ(trace.calls, std::vector<std::string>{"done"});
}

}  // namespace
