/*
 * Checks when a snippet that waits for an element's death ends, depending on what happens first.
 * If the guard dies, the element is killed shortly after and the snippet ends without its content.
 * If the element goes first, the content is still waited for. A command queued behind the snippet
 * marks the moment it has finished.
 */
#include "game/systems/level/level_snippet_until_specific_dead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/systems/health/health.h"
#include "game/systems/level/level_commands.h"
#include "tests/game/systems/level/snippet_fixture.h"

namespace {

// The snippet with a content of its own.
class UntilDeadWithContent : public eng::Clones<UntilDeadWithContent, Level_Snippet_Until_Element_Dead> {
public:
    Level::CmdRef content;
    // The base class takes its content from this hook, so each test can choose how long the
    // content lasts.
    Level::CmdRef _cmd(Level* /*level*/) override { return content; }
};

struct UntilDeadTest : SnippetFixture {
    // The fixture base is built before these members, so the world is ready for their
    // initializers.
    eng::Node3D* element = world.level->add_child(crate_scene("Element")->instantiate_as<eng::Node3D>());
    eng::Node3D* guard = world.level->add_child(crate_scene("Guard")->instantiate_as<eng::Node3D>());
    UntilDeadWithContent* snippet = world.level->add_new<UntilDeadWithContent>();

    void run(Level::CmdRef content) {
        // The fields are filled in before cmd() is called to make the command from them.
        snippet->element_to_wait = element;
        snippet->while_healths_inside = {guard};
        snippet->content = std::move(content);
        world.tree.step_frames(1);
        world.level->cmd_array({snippet->cmd(world.level), cmd_callable(trace.mark("done"))});
        world.tree.step_frames(1);
    }
    bool done() const { return trace.calls == std::vector<std::string>{"done"}; }
};

TEST_F(UntilDeadTest, SecondaryObjectivesMetEndTheElementAMomentLaterAndTheSnippetAtOnce) {
    // Content that never ends shows that the snippet can finish without it.
    run(cmd_wait_forever());
    Health* element_health = Health::FindHealth(element);
    world.step_seconds(0.5);
    EXPECT_FALSE(done());
    EXPECT_GE(log.count(Health::FindHealth(guard)->to_string() + " is alive"), 1) << log.last();

    Health::FindHealth(guard)->damage_kill();
    // The kill comes 0.15 s after the guard's death, so the checks stand on either side of it, at
    // 0.1 s and 0.2 s.
    world.step_seconds(0.1);
    EXPECT_TRUE(element_health->is_alive());
    EXPECT_FALSE(done());
    world.step_seconds(0.1);
    EXPECT_FALSE(element_health->is_alive()) << "0.15 s after the objectives";
    EXPECT_TRUE(done()) << "without waiting for the content";
}

TEST_F(UntilDeadTest, AnElementGoneFirstStillWaitsForTheContent) {
    run(cmd_wait_seconds(1.0));
    element->queue_free();
    world.step_seconds(0.5);
    EXPECT_FALSE(done());
    // This makes 1.1 s in all, just past the content's 1 s.
    world.step_seconds(0.6);
    EXPECT_TRUE(done());
}

}  // namespace
