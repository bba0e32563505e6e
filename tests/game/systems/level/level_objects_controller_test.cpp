/*
 * Runs the level objects controller in a small level world and checks how it creates objects,
 * files them under group nodes and reports on those groups through signals, commands and an
 * awaitable. A group counts what still sits under its node, so an object queued for freeing counts
 * until the frame ends, and several checks step the tree around that moment. Commands are run
 * either by hand, through _prepare and _cmd_process, or from the level's queue. The last test
 * covers a separate enemy group that watches the health and the presence of its members.
 */
#include "game/systems/level/level_objects_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/coro/coro.h"
#include "engine/io/os.h"
#include "game/systems/health/health.h"
#include "game/systems/level/commands/cmd_wait_objs_group.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

using Lines = std::vector<std::string>;

// Takes the name by value: the coroutine can outlive the call that started it, and a reference to
// a temporary string would dangle.
eng::Coro<> await_empty(LevelObjectsController* controller, std::string group, bool* done) {
    co_await controller->wait_until_group_empty(group);
    *done = true;
}

struct LevelObjectsControllerTest : testing::Test {
    LogCapture log;
    LevelWorld world;
    // Relies on world being declared above it, as members initialise in that order.
    LevelObjectsController* objs = world.objs;
    CommandTrace trace;

    Crate* make(const std::string& group = "main", bool subscribe = false) {
        return static_cast<Crate*>(objs->create_object(crate_scene(), group, {}, {}, subscribe));
    }
    // The problems logged since the last call.
    Lines take_problems() { return std::exchange(log.problems, {}); }
};

TEST_F(LevelObjectsControllerTest, AGroupWaitCountsAnObjectQueuedForFreeingUntilTheFrameEnds) {
    Crate* first = make();
    Crate* last = make();
    EXPECT_EQ(first->get_parent(), objs->get_group_node("main"));
    Level::CmdRef wait = objs->cmd_wait_group("main");
    // The text shows the current count and the largest count that ends the wait, here 2 and 0.
    EXPECT_EQ(wait->to_string(), "CMD_Wait_ObjsGroup (main: 2 <= 0)");
    wait->_prepare();
    EXPECT_FALSE(wait->_cmd_process(0.0));
    first->queue_free();
    last->queue_free();
    EXPECT_FALSE(wait->_cmd_process(LevelWorld::FRAME)) << "both still count in the frame they were queued";
    EXPECT_EQ(objs->get_group_elements_count("main"), 2);
    world.tree.step_frames(1);
    EXPECT_TRUE(wait->_cmd_process(LevelWorld::FRAME));
    EXPECT_EQ(wait->to_string(), "CMD_Wait_ObjsGroup (main: 0 <= 0)");

    // A largest count: two of three may stay.
    make();
    make();
    make()->queue_free();
    Level::CmdRef down_to_two = objs->cmd_wait_group("main", 2);
    // 0 means not finished within the one step allowed. Three crates still count, and 3 is more
    // than 2; after the frame 2 remain and the first step ends the wait.
    EXPECT_EQ(steps_to_finish(*down_to_two, LevelWorld::FRAME, 1), 0);
    world.tree.step_frames(1);
    EXPECT_EQ(steps_to_finish(*down_to_two, LevelWorld::FRAME, 1), 1);
    EXPECT_TRUE(take_problems().empty());
}

TEST_F(LevelObjectsControllerTest, AnUnknownGroupCountsZeroWithAWarningAndItsWaitsEndAtOnce) {
    EXPECT_EQ(objs->get_group_elements_count("nowhere"), 0);
    EXPECT_FALSE(objs->has_any_objects("nowhere"));
    EXPECT_EQ(steps_to_finish(*objs->cmd_wait_group("nowhere"), LevelWorld::FRAME, 1), 1);
    EXPECT_EQ(take_problems(), Lines(3, "[LEVEL OBJECTS CONTROLLER] Could not find group: nowhere"));

    // Objects of the empty name sit under the controller and count in no group.
    Crate* loose = make("");
    EXPECT_EQ(loose->get_parent(), objs);
    EXPECT_EQ(objs->get_group_elements_count(""), 0);
    EXPECT_EQ(objs->free_group_elements("nowhere"), 0);
    EXPECT_EQ(log.last(), "[LEVEL OBJECTS CONTROLLER] Could not find group: nowhere");

    // The awaitable returns at once for a group with no node, and else once the group is down to the amount.
    bool returned = false;
    // start runs the coroutine up to its first suspension; a group with no node does not suspend
    // it, so the flag is set without a frame.
    eng::start(await_empty(objs, "nowhere", &returned), objs);
    EXPECT_TRUE(returned);
    returned = false;
    make("busy");
    eng::start(await_empty(objs, "busy", &returned), objs);
    world.tree.step_frames(2);
    EXPECT_FALSE(returned);
    // The return value is the number of elements freed; they leave at the end of the frame, so the
    // waiter needs the steps below.
    EXPECT_EQ(objs->free_group_elements("busy"), 1);
    world.tree.step_frames(2);
    EXPECT_TRUE(returned);
}

TEST_F(LevelObjectsControllerTest, ASubscribedObjectReportsItsDeathOnceAndAnUnsubscribedOneNever) {
    for (bool subscribe : {true, false}) {
        const std::string group = subscribe ? "subscribed" : "quiet";
        int killed = 0;
        objs->get_group_signals(group).killed.connect([&killed] { ++killed; });
        Crate* crate = make(group, subscribe);
        auto* health = crate->get_node<Health>("Health");
        health->kill();
        // Restoring makes a second death possible, which shows that the report comes once per
        // object and not once per death.
        health->restore();
        health->kill();
        EXPECT_EQ(killed, subscribe ? 1 : 0) << group;
        // killed belongs to this pass, so the handler that refers to it is removed before the
        // next.
        objs->get_group_signals(group).killed.disconnect_all();
    }
}

TEST_F(LevelObjectsControllerTest, CreatingAddsFirstAndPlacesAfterReadiness) {
    int added = 0;
    eng::Vector3 position_when_added;
    Crate* made = nullptr;
    objs->get_group_signals("main").added.connect([&] {
        ++added;
        // At this moment the new object is the group node's last child, so index -1 finds it
        // before create_object has returned it.
        made = static_cast<Crate*>(objs->get_group_node("main")->get_child(-1));
        position_when_added = made->get_global_position();
    });
    const eng::Vector3 scene_position(0.0f, 3.0f, 0.0f);
    Crate* crate = static_cast<Crate*>(objs->create_object(crate_scene("Crate", true, scene_position), "main",
                                                           eng::Vector3(5.0f, 0.0f, 5.0f)));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(made, crate);
    EXPECT_TRUE(crate->ready_position.is_equal_approx(scene_position)) << "ready where its scene puts it";
    EXPECT_TRUE(position_when_added.is_equal_approx(scene_position)) << "added before it is placed";
    EXPECT_TRUE(crate->get_global_position().is_equal_approx(eng::Vector3(5.0f, 0.0f, 5.0f)));

    EXPECT_EQ(objs->create_object(nullptr, "main"), nullptr);
    EXPECT_EQ(take_problems(), Lines{"[LEVEL OBJECTS CONTROLLER] Scene cannot be null!"});
    EXPECT_EQ(added, 1);
}

TEST_F(LevelObjectsControllerTest,
       TheModelFrontFacesTheForwardWithScaleOneAndAVerticalForwardKeepsTheScenes) {
    struct Case {
        eng::Vector3 forward;
        eng::Vector3 front;  // the object's +Z afterwards
        bool warns;
    };
    // Forward need not be unit length: (0, 0, -3) faces (0, 0, -1). For (1, 0.5, 1) the length is
    // 1.5, so front.y is 0.333 and +Y leans to an up component of sqrt(1 - 0.111) = 0.943.
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false},
        {{0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, -1.0f}, false},
        {{1.0f, 0.5f, 1.0f}, eng::Vector3(1.0f, 0.5f, 1.0f).normalized(), false},
        {{0.0f, -2.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, true},  // the scene's own: scaled by 2, unturned
    };
    // Scaled by 2 so that unit-length axes afterwards prove the facing replaced the scene's scale.
    auto scaled = std::make_shared<eng::PackedScene>([]() -> std::unique_ptr<eng::Node> {
        auto crate = std::make_unique<Crate>();
        crate->set_scale(eng::Vector3(2.0f, 2.0f, 2.0f));
        return crate;
    });
    for (const Case& c : cases) {
        eng::Node3D* obj = objs->create_object(scaled, "main", eng::Vector3(1.0f, 0.0f, 2.0f), c.forward);
        const eng::Basis basis = obj->get_global_basis();
        EXPECT_TRUE(basis.z_axis().is_equal_approx(c.front)) << c.forward << " faces " << basis.z_axis();
        EXPECT_NEAR(basis.y_axis().dot(eng::Vector3::UP),
                    c.warns ? 2.0f : std::sqrt(1.0f - c.front.y * c.front.y), 1e-4f)
            << "+Y as near up as it can be";
        EXPECT_TRUE(obj->get_global_position().is_equal_approx(eng::Vector3(1.0f, 0.0f, 2.0f)));
        EXPECT_EQ(take_problems().size(), c.warns ? 1u : 0u) << c.forward;
    }
}

TEST_F(LevelObjectsControllerTest, RemovedComesOncePerLeavingChildWhileItStillCounts) {
    std::vector<int> counts_at_removal;
    objs->get_group_signals("main").removed.connect(
        [&] { counts_at_removal.push_back(objs->get_group_elements_count("main")); });
    Crate* freed = make();
    Crate* moved = make();
    make();
    freed->queue_free();
    world.tree.step_frames(1);
    objs->add_to_group_node(moved, "elsewhere");
    // The freed crate leaves while the count is still 3, then the moved one while it is 2. Moving
    // to another group counts as leaving this one.
    EXPECT_EQ(counts_at_removal, (std::vector<int>{3, 2}));
    EXPECT_EQ(objs->get_group_elements_count("elsewhere"), 1);

    // Two waits for a removal in a row: each finishes on its own removal only.
    std::vector<eng::Node*> left = world.group("elsewhere");
    make("elsewhere");
    world.level->cmd_array(
        {objs->cmd_wait_group_element_remove("elsewhere"), cmd_callable(trace.mark("first")),
         objs->cmd_wait_group_element_remove("elsewhere"), cmd_callable(trace.mark("second"))});
    world.tree.step_frames(2);
    EXPECT_TRUE(trace.calls.empty());
    left.front()->queue_free();
    world.tree.step_frames(2);
    EXPECT_EQ(trace.calls, Lines{"first"});
    world.tree.step_frames(2);
    EXPECT_EQ(trace.calls, Lines{"first"}) << "the first removal does not end the second wait";
    objs->cmd_free_group("elsewhere")->_cmd_process(0.0);
    world.tree.step_frames(2);
    EXPECT_EQ(trace.calls, (Lines{"first", "second"}));
    // The handler writes to a local list, while the crate left in main outlives this body;
    // disconnecting keeps its removal from reaching a dead list.
    objs->get_group_signals("main").removed.disconnect_all();
}

TEST_F(LevelObjectsControllerTest, CommandsCreateWhereTheirPositionPointsWhenTheyRun) {
    eng::Vector3 target(1.0f, 0.0f, 1.0f);
    std::vector<eng::Node3D*> heard;
    Level::CmdRef create = objs->cmd_create_object(
        crate_scene(), "main", eng::Callable<eng::Vector3()>([&target] { return target; }), {}, false,
        eng::Callable<void(eng::Node3D*)>([&heard](eng::Node3D* obj) { heard.push_back(obj); }));
    Level::CmdRef on_grid =
        objs->cmd_create_object_grid(crate_scene(), eng::Vector2(2.0f, -3.0f), world.level);
    // Changed after both commands were made: they must read the position and the pivot when they
    // run, so (1, 0, 1) is not used.
    target = eng::Vector3(4.0f, 0.0f, -4.0f);
    world.stage->set_pivot_offset(eng::Vector3(0.0f, 0.0f, -10.5f));
    steps_to_finish(*create, LevelWorld::FRAME, 1);
    steps_to_finish(*on_grid, LevelWorld::FRAME, 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0]->get_global_position().is_equal_approx(target));
    // No group was given, so the object sits directly under the controller as its last child.
    const eng::Node* grid_made = objs->get_child(-1);
    // The pivot's z of -10.5 and the grid's -3 land at -13, not at their plain sum of -13.5.
    EXPECT_TRUE(static_cast<const eng::Node3D*>(grid_made)->get_global_position().is_equal_approx(
        eng::Vector3(2.0f, 0.0f, -13.0f)));
}

TEST_F(LevelObjectsControllerTest, GroupNodesAreNamedAfterTheirGroupOnlyInEditorBuilds) {
    for (bool editor : {true, false}) {
        eng::OS::set_feature_override("editor", editor);
        // A new group for each pass, since a node gets its name when it is made.
        const std::string group = editor ? "named" : "plain";
        EXPECT_EQ(objs->get_group_node(group)->get_name(), editor ? "named_group" : "") << group;
    }
    // Overrides are static state and would carry over into later tests.
    eng::OS::clear_feature_overrides();
}

TEST_F(LevelObjectsControllerTest, AGroupWaitWithTimeEndsOnTheFirstOrOnBothOfThem) {
    struct Case {
        bool both;
        int empty_after_steps;  // the group's object goes after this many 0.1 s steps
        int finishing_step;
    };
    // The first step passes 0.0 s, so 0.5 s is reached on step 6. With 99 the object stays, and
    // time alone ends the wait; {true, 8, 9} has its time done at step 6 but waits for the object,
    // freed after step 8.
    const Case cases[] = {{false, 99, 6}, {false, 2, 3}, {true, 2, 6}, {true, 8, 9}};
    for (const Case& c : cases) {
        Crate* crate = make("timed");
        Level::CmdRef wait =
            c.both ? objs->cmd_wait_group_and_time("timed", 0.5) : objs->cmd_wait_group_or_time("timed", 0.5);
        wait->_prepare();
        int step = 0;
        while (step < 20 && !wait->_cmd_process(step == 0 ? 0.0 : 0.1)) {
            if (++step == c.empty_after_steps) {
                crate->queue_free();
                world.tree.step_frames(1);
            }
        }
        EXPECT_EQ(step + 1, c.finishing_step) << (c.both ? "and" : "or") << " " << c.empty_after_steps;
        // The object may still be there when time ended the wait; the next case reuses this group
        // and expects just its own.
        objs->free_group_elements("timed");
        world.tree.step_frames(1);
    }
}

TEST(EnemyGroup, AllKilledWhenTheLastMemberDiesAndFinishedWhenTheLastLeaves) {
    LogCapture log;
    LevelWorld world;
    LevelObjectsController::EnemyGroup group;
    Lines heard;
    group.killed_all.connect([&heard] { heard.push_back("killed_all"); });
    group.finished.connect([&heard] { heard.push_back("finished"); });
    std::vector<Crate*> crates;
    for (int i = 0; i < 3; ++i) {
        crates.push_back(static_cast<Crate*>(world.objs->create_object(crate_scene(), "enemies")));
        group.add_enemy(crates.back());
    }
    group.add_health(nullptr);
    EXPECT_EQ(group.get_members().size(), 3u);
    crates[0]->get_node<Health>("Health")->kill();
    crates[1]->get_node<Health>("Health")->kill();
    EXPECT_TRUE(heard.empty());
    crates[0]->queue_free();
    world.tree.step_frames(1);
    EXPECT_TRUE(heard.empty()) << "a living member is still in the tree";
    // crates[1] is dead but still in the tree: dead members do not hold finished back, living ones
    // do.
    crates[2]->queue_free();
    world.tree.step_frames(1);
    EXPECT_EQ(heard, Lines{"finished"}) << "the last living one left without dying";
    crates[1]->queue_free();
    world.tree.step_frames(1);
    EXPECT_EQ(heard, Lines{"finished"}) << "once";

    LevelObjectsController::EnemyGroup all_dead;
    all_dead.killed_all.connect([&heard] { heard.push_back("all dead"); });
    Crate* last = static_cast<Crate*>(world.objs->create_object(crate_scene(), "enemies"));
    all_dead.add_enemy(last);
    last->get_node<Health>("Health")->kill();
    // Its one member dies, and killed_all comes inside kill, with no frame stepped.
    EXPECT_EQ(heard.back(), "all dead");
}

}  // namespace
