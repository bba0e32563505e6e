/*
 * Spawns rows of altars and lines of walkers through the level's command helpers and checks where
 * they stand, which way they go, what they carry and when their commands finish. Scenes built from
 * lambdas supply small test nodes that record what the helpers do to them. Spawned nodes are found
 * again through their group name or through a callback, and the world is stepped by frames or
 * seconds to pass the waits. Several tests also check who frees a node that was handed over but
 * not used.
 */
#include "game/systems/level/level_cmd_utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/str.h"
#include "game/systems/level/level_walker.h"
#include "game/systems/level/level_walking_altar.h"
#include "tests/support/command_trace.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

using Lines = std::vector<std::string>;
using Utils = Level_Cmd_Utils;

// A walking altar that takes what it is given under itself.
class TestAltar : public eng::Clones<TestAltar, eng::Node3D>, public LevelWalkingAltar {
public:
    // Held weakly because the altar's record must not outlive the node: a freed thing reads back
    // as null.
    eng::Weak<eng::Node> carried;
    int carries = 0;

    // See LevelAltar::carry
    void carry(eng::Node* node) override {
        // Counted before the null check, so a count of zero proves that carry was not called at
        // all, not even with null.
        ++carries;
        carried = node;
        if (node) node->reparent(this, false);
    }
};

// A walker whose scene gives it a walking velocity of 3 units per second along +X.
class TestWalker : public eng::Clones<TestWalker, eng::Node3D>, public LevelWalker {};

std::shared_ptr<eng::PackedScene> altar_scene() {
    return std::make_shared<eng::PackedScene>(
        []() -> std::unique_ptr<eng::Node> { return std::make_unique<TestAltar>(); });
}

std::shared_ptr<eng::PackedScene> walker_scene() {
    return std::make_shared<eng::PackedScene>([]() -> std::unique_ptr<eng::Node> {
        auto walker = std::make_unique<TestWalker>();
        // The tests rely on the length 3 and on the direction differing from the lines' own, which
        // shows that the helper turns the velocity.
        walker->walkVelocity = eng::Vector3(3.0f, 0.0f, 0.0f);
        return walker;
    });
}

// Members are built in declaration order, so the world has to come before the level pointer and
// the utils node that are taken from it.
struct LevelCmdUtilsTest : testing::Test {
    LogCapture log;
    LevelWorld world;
    Level* level = world.level;
    Utils* utils = world.level->add_new<Utils>();

    std::vector<TestAltar*> altars(const std::string& group = "altars") {
        std::vector<TestAltar*> found;
        // The cast is unchecked, so ask this just for groups whose members are all TestAltar; the
        // "boxes" group below holds a crate and must not be read this way.
        for (eng::Node* node : world.group(group)) found.push_back(static_cast<TestAltar*>(node));
        return found;
    }
    eng::Node3D* loose_crate(const std::string& name) {
        // The crate starts under the tree root, outside any altar, so a later change of parent or
        // a freed node is the work of the helper under test.
        return world.tree.get_root()->add_child(crate_scene(name)->instantiate_as<eng::Node3D>());
    }
};

TEST_F(LevelCmdUtilsTest, RowsCrossingTheScreenStartBelowItAfterTheirWait) {
    struct Case {
        bool right_to_left;
        double starts_after;
        std::vector<eng::Vector3> places;
        eng::Vector3 walk;
    };
    // Both rows mirror each other in x. Each further altar starts 2 units farther out and 5 units
    // lower in z, as in 7.5, 9.5, 11.5 against 22, 17, 12.
    const Case cases[] = {
        {true,
         0.5,
         {{7.5f, 0, 22}, {9.5f, 0, 17}, {11.5f, 0, 12}},
         eng::Vector3(-4.5f, 0, -0.5f).normalized()},
        {false,
         1.0,
         {{-7.5f, 0, 22}, {-9.5f, 0, 17}, {-11.5f, 0, 12}},
         eng::Vector3(4.5f, 0, -0.5f).normalized()},
    };
    for (const Case& c : cases) {
        const std::string group = c.right_to_left ? "right_to_left" : "left_to_right";
        // Three empty entries still make three altars, since the number of entries sets the length
        // of the row.
        const Utils::CarriedItems three(3);
        level->cmd(c.right_to_left
                       ? Utils::cmd_multiple_altars_right_to_left(altar_scene(), three, level, group)
                       : Utils::cmd_multiple_altars_left_to_right(altar_scene(), three, level, group));
        world.tree.step_frames(1);
        // The two looks bracket the wait: for 0.5 seconds the first comes around 0.45 and must
        // find nothing, the second around 0.55 and must find the whole row.
        world.step_seconds(c.starts_after - 0.05);
        EXPECT_EQ(altars(group).size(), 0u) << group;
        world.step_seconds(0.1);
        const std::vector<TestAltar*> row = altars(group);
        ASSERT_EQ(row.size(), 3u) << group;
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_TRUE(row[i]->get_global_position().is_equal_approx(c.places[i])) << group << i;
            EXPECT_TRUE(row[i]->direction.is_equal_approx(c.walk));
            EXPECT_EQ(row[i]->carries, 0) << "an empty entry walks empty";
        }
        // One message is expected for the whole row, naming the place of its first altar.
        EXPECT_EQ(log.count(eng::str("[Altar_cmd] making altar on ", c.places[0], " while camera is on ",
                                     eng::Vector3())),
                  1);
    }
    // The offset moves the whole row.
    level->cmd(Utils::cmd_multiple_altars_right_to_left(altar_scene(), Utils::CarriedItems(1), level,
                                                        "offset", eng::Vector3(1.0f, 0.0f, -2.0f)));
    // This passes the right-to-left wait of 0.5 seconds. The first place (7.5, 0, 22) plus the
    // offset (1, 0, -2) gives (8.5, 0, 20).
    world.step_seconds(0.6);
    ASSERT_EQ(altars("offset").size(), 1u);
    EXPECT_TRUE(altars("offset")[0]->get_global_position().is_equal_approx(eng::Vector3(8.5f, 0.0f, 20.0f)));
}

TEST_F(LevelCmdUtilsTest, EveryKindOfEntryIsCarriedAndAChoiceFreesTheNodeItDidNotTake) {
    eng::Node3D* refused = loose_crate("Refused");
    eng::Node3D* taken = loose_crate("Taken");
    eng::Node3D* dropped = loose_crate("Dropped");
    eng::Node3D* given = loose_crate("Given");
    eng::Node3D* called = loose_crate("Called");
    // Weak references are needed because some of these crates are freed below, after which the raw
    // pointers must not be used.
    eng::Weak<eng::Node> watch[] = {refused, taken, dropped, given, called};
    // The first choice has a condition that says false, so its fallback scene is made. The second
    // has an empty condition, which takes the first node and drops the other. The rest are a plain
    // node, a callable returning a node, a scene and an empty entry.
    const Utils::CarriedItems items{
        Utils::CarriedChoice{eng::Callable<bool()>([] { return false; }), eng::Weak<eng::Node>(refused),
                             crate_scene("Fallback")},
        Utils::CarriedChoice{{}, eng::Weak<eng::Node>(taken), eng::Weak<eng::Node>(dropped)},
        Utils::CarriedThing{eng::Weak<eng::Node>(given)},
        Utils::CarriedThing{
            eng::Callable<eng::Node*()>([called] { return static_cast<eng::Node*>(called); })},
        Utils::CarriedThing{crate_scene("Made")},
        Utils::CarriedItem{},
    };
    Utils::create_multiple_altars(altar_scene(), items, level, "altars", eng::Vector3(0, 0, 1),
                                  eng::Vector3(1, 0, 0), eng::Vector3(0, 0, -1));
    world.tree.step_frames(1);
    EXPECT_EQ(watch[0].get(), nullptr) << "the refused object node is freed";
    EXPECT_EQ(watch[2].get(), nullptr) << "the fallback node not taken is freed";
    const std::vector<TestAltar*> row = altars();
    ASSERT_EQ(row.size(), 6u);
    // The names follow the order of the entries, and null marks the altar that must stay empty.
    const char* carried[] = {"Fallback", "Taken", "Given", "Called", "Made", nullptr};
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_TRUE(row[i]->get_global_position().is_equal_approx(eng::Vector3(float(i), 0, 1)));
        EXPECT_EQ(row[i]->carries, carried[i] ? 1 : 0) << i;
        if (!carried[i]) continue;
        ASSERT_NE(row[i]->carried.get(), nullptr) << i;
        EXPECT_EQ(row[i]->carried.get()->get_name(), carried[i]);
        EXPECT_EQ(row[i]->carried.get()->get_parent(), row[i]);
    }
    EXPECT_EQ(world.objs->get_group_elements_count("altars"), 6) << "carried things count in no group";
}

TEST_F(LevelCmdUtilsTest, APlaceWhoseAltarIsNotMadeIsSkippedAndFreesItsNode) {
    int made = 0;
    // Every second altar of this scene has a root that is no 3-D node, so it is not made.
    auto flaky = std::make_shared<eng::PackedScene>([&made]() -> std::unique_ptr<eng::Node> {
        // The counter runs 0, 1, 2 over the three entries, so the middle one gets the plain node,
        // and that is the entry holding the Lost crate.
        if (made++ % 2 == 1) return std::make_unique<eng::Node>();
        return std::make_unique<TestAltar>();
    });
    eng::Node3D* lost = loose_crate("Lost");
    eng::Weak<eng::Node> watch = lost;
    Utils::create_multiple_altars(flaky,
                                  {Utils::CarriedItem{}, Utils::CarriedThing{eng::Weak<eng::Node>(lost)}, {}},
                                  level, "altars", eng::Vector3(), eng::Vector3(0, 0, -2), eng::Vector3());
    world.tree.step_frames(1);
    EXPECT_EQ(watch.get(), nullptr);
    const std::vector<TestAltar*> row = altars();
    ASSERT_EQ(row.size(), 2u);
    // The second altar found belongs to the third entry: index 2 times a spacing of -2 gives z =
    // -4, so the row does not close the gap.
    EXPECT_TRUE(row[1]->get_global_position().is_equal_approx(eng::Vector3(0, 0, -4)))
        << "its place stays empty";
    EXPECT_EQ(log.problems.size(), 1u);

    // Anything that is no altar is made and left as it is.
    Utils::create_multiple_altars(crate_scene("Box"), {Utils::CarriedThing{crate_scene("Prize")}}, level,
                                  "boxes", eng::Vector3(), eng::Vector3(), eng::Vector3());
    EXPECT_EQ(log.problems.back(), "[Altar_cmd] Box is no altar: it carries nothing");
}

TEST_F(LevelCmdUtilsTest, ARowOnTheGridWaitsForItsGroupAndARowInTheCameraDoesNot) {
    Level::CmdRef on_grid =
        Utils::cmd_multiple_altars(altar_scene(), Utils::CarriedItems(2), level, "grid",
                                   eng::Vector2(1.0f, -2.0f), eng::Vector3(2, 0, 0), eng::Vector3(1, 0, 0));
    Level::CmdRef in_camera =
        Utils::cmd_multiple_altars_in_camera(altar_scene(), Utils::CarriedItems(1), level, "camera",
                                             eng::Vector2(1.0f, -2.0f), eng::Vector3(), eng::Vector3());
    // Camera and stage move after both commands were built, so the places below show that the
    // positions are read when a command runs, not when it is made.
    world.cam->set_instant_position(eng::Vector3(0.0f, 0.0f, -10.0f));
    world.stage->set_pivot_offset(eng::Vector3(0.0f, 0.0f, -4.5f));
    EXPECT_EQ(steps_to_finish(*in_camera, LevelWorld::FRAME, 1), 1);
    // The camera's z of -10 and the asked -2 come out at -11.5, half a unit toward +Z of their
    // sum. The grid row does the same from the stage: -4.5 and -2 give -6.
    EXPECT_TRUE(altars("camera")[0]->get_global_position().is_equal_approx(eng::Vector3(1.0f, 0.0f, -11.5f)));
    // Zero means that three steps were not enough, because both altars of the row are still alive.
    EXPECT_EQ(steps_to_finish(*on_grid, LevelWorld::FRAME, 3), 0);
    const std::vector<TestAltar*> row = altars("grid");
    ASSERT_EQ(row.size(), 2u);
    EXPECT_TRUE(row[0]->get_global_position().is_equal_approx(eng::Vector3(1.0f, 0.0f, -6.0f)));
    EXPECT_TRUE(row[1]->get_global_position().is_equal_approx(eng::Vector3(3.0f, 0.0f, -6.0f)));
    row[0]->queue_free();
    world.tree.step_frames(1);
    // Stepping the command directly continues the run already started. With one of two altars
    // freed it must still wait; it finishes once the group is empty.
    EXPECT_FALSE(on_grid->_cmd_process(LevelWorld::FRAME));
    row[1]->queue_free();
    world.tree.step_frames(1);
    EXPECT_TRUE(on_grid->_cmd_process(LevelWorld::FRAME));
}

TEST_F(LevelCmdUtilsTest, WalkAndDoLinesTrailTheirLeaderAtOnceOrLeaveOnePointOverTime) {
    std::vector<eng::Node3D*> heard;
    const Level::EachCallback each([&heard](eng::Node3D* enemy) { heard.push_back(enemy); });
    // The leader stands at the given point and each follower 2 units farther back along -Z,
    // against the walk. The scene's speed of 3 along +X becomes 6 along +Z.
    steps_to_finish(*utils->cmd_enemy_wad_line_instant(level, walker_scene(), eng::Vector3(1, 0, 0),
                                                       eng::Vector3(0, 0, 2), 3, "instant", 1.0f, 2.0f, each),
                    LevelWorld::FRAME, 1);
    ASSERT_EQ(heard.size(), 3u);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_TRUE(heard[i]->get_global_position().is_equal_approx(eng::Vector3(1, 0, -2.0f * float(i))))
            << i;
        EXPECT_TRUE(dynamic_cast<TestWalker*>(heard[i])->walkVelocity.is_equal_approx(eng::Vector3(0, 0, 6)));
    }

    // The callback is shared by both lines, so the walkers of the first must be dropped before
    // counting the second.
    heard.clear();
    level->cmd(utils->cmd_enemy_wad_line_timed(level, walker_scene(), eng::Vector3(0, 0, -3),
                                               eng::Vector3(-1, 0, 0), 3, "timed", 0.5f, 1.0f, each));
    // One walker comes on the first frame and the others at 0.5 second intervals. The looks at
    // about 0.55 and 1.05 seconds each fall just after a spawn.
    world.tree.step_frames(1);
    EXPECT_EQ(heard.size(), 1u);
    world.step_seconds(0.55);
    EXPECT_EQ(heard.size(), 2u);
    world.step_seconds(0.5);
    ASSERT_EQ(heard.size(), 3u);
    for (eng::Node3D* walker : heard) {
        // TestWalker adds no movement of its own, so all three are still found on the shared
        // starting point.
        EXPECT_TRUE(walker->get_global_position().is_equal_approx(eng::Vector3(0, 0, -3)));
        EXPECT_TRUE(dynamic_cast<TestWalker*>(walker)->walkVelocity.is_equal_approx(eng::Vector3(-3, 0, 0)));
    }
}

}  // namespace
