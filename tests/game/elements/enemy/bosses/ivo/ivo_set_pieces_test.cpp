/*
 * Checks the pieces around the boss one by one: falling pillars, the conveyor that carries robots,
 * the pool of switched-off robots, the coffin with its doors, and the scenery animations. Each
 * test builds a PieceWorld with a fixed random seed, adds the piece to the tree, calls its
 * handlers directly and steps frames where something moves over time. The list of pillars in sight
 * is static and the tick source is global, so both have to be put back before the next test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo_scenery.h"
#include "game/elements/enemy/bosses/ivo/boss_element_lair_chase_pillar.h"
#include "game/elements/enemy/bosses/ivo/boss_final_ivo_esteira.h"
#include "game/elements/enemy/bosses/ivo/boss_ivo_animation_tree.h"
#include "game/elements/enemy/bosses/ivo/ivo_boss_deactivate_activate_roboto.h"
#include "game/elements/enemy/bosses/ivo/mesh/mesh_caixao_ivo.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/systems/utils/spawn_area.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct PieceWorld {
    // The fixed seed makes random choices, such as the side a robot comes from, the same on each
    // run.
    PieceWorld() { eng::seed(54); }
    // The list is static and would keep pointers to pillars of a destroyed tree. This body runs
    // before the members go, so the pillars still exist while it is emptied.
    ~PieceWorld() { Boss_Ivo_Pillar::pillars_in_sight.clear(); }
    template <class T>
    T* add(std::string_view path) {
        return tree.get_root()->add_child(eng::load<eng::PackedScene>(path)->instantiate_as<T>());
    }
    // Adding 0.5 rounds to the nearest frame, so 1.4 s gives 84 frames even if the division lands
    // just below 84.
    void step_seconds(double seconds) { tree.step_frames(int(seconds / kFrame + 0.5)); }

    // Declared first because the two members below are built from it; it is also destroyed after
    // them.
    eng::SceneTree tree;
    SoundPosts sounds{tree, "SFX_Enemy"};
    TestLevelProvider provider{tree.get_root()};
};

// ---------------------------------------------------------------- pillars

struct FallCase {
    // The side of the road on which the pillar stands; 0 is the middle.
    float x;
    eng::Vector3 up;  // where the pillar's top points once fallen
};

class PillarFall : public ::testing::TestWithParam<FallCase> {};

TEST_P(PillarFall, FallsAcrossTheRoadTowardTheOtherSideTiltingTowardTheCamera) {
    PieceWorld world;
    auto* pillar = world.add<Boss_Ivo_Pillar>(Boss_Ivo_Pillar::SCENE_PATH);
    pillar->set_position(eng::Vector3(GetParam().x, 0.0f, -10.0f));
    pillar->_on_visible_on_screen_notifier_3d_screen_entered();
    EXPECT_FALSE(pillar->find_child_of_type<DamageArea>()->enabled);
    // The throw arms the damage area and takes the pillar off the list at once, with no frame
    // stepped, so a second throw cannot pick the same pillar.
    Boss_Ivo_Pillar::throw_one_pillar(1.25);
    EXPECT_TRUE(pillar->is_attacking());
    EXPECT_TRUE(pillar->find_child_of_type<DamageArea>()->enabled);
    EXPECT_TRUE(Boss_Ivo_Pillar::pillars_in_sight.empty());
    // Longer than the 1.25 given to the throw, so the pose read below is the final one.
    world.step_seconds(1.4);
    // Column 1 is the pillar's own y axis. From x = 3 it has to end along (-10, 0, 2) / sqrt(104),
    // about (-0.981, 0, 0.196): mostly across the road and a little toward +z.
    const eng::Vector3 up = pillar->get_global_basis().get_column(1);
    EXPECT_NEAR(up.x, GetParam().up.x, 1e-3f);
    EXPECT_NEAR(up.z, GetParam().up.z, 1e-3f);
    // A thrown pillar never comes back into sight.
    pillar->_on_visible_on_screen_notifier_3d_screen_entered();
    EXPECT_TRUE(Boss_Ivo_Pillar::pillars_in_sight.empty());
}

// A pillar in the middle has no other side to fall to, so its top goes straight toward +z.
INSTANTIATE_TEST_SUITE_P(Sides, PillarFall,
                         ::testing::Values(FallCase{3.0f, eng::Vector3(-10.0f, 0.0f, 2.0f).normalized()},
                                           FallCase{-3.0f, eng::Vector3(10.0f, 0.0f, 2.0f).normalized()},
                                           FallCase{0.0f, eng::Vector3(0.0f, 0.0f, 1.0f)}));

TEST(Boss_Ivo_Pillar, TheFarthestAheadFallsFirstAndWithNoneInSightOnlyAWarning) {
    PieceWorld world;
    LogCapture log;
    auto* near = world.add<Boss_Ivo_Pillar>(Boss_Ivo_Pillar::SCENE_PATH);
    near->set_position(eng::Vector3(3.0f, 0.0f, -5.0f));
    auto* far = world.add<Boss_Ivo_Pillar>(Boss_Ivo_Pillar::SCENE_PATH);
    far->set_position(eng::Vector3(-3.0f, 0.0f, -20.0f));
    near->_on_visible_on_screen_notifier_3d_screen_entered();
    // The far pillar is reported last and still falls first, so the choice goes by position and
    // not by order of entry. Ahead is toward negative z: -20 is farther than -5.
    far->_on_visible_on_screen_notifier_3d_screen_entered();
    int called = 0;
    Boss_Ivo_Pillar::throw_one_pillar(1.25, eng::Callable<void()>([&] { ++called; }));
    EXPECT_TRUE(far->is_attacking());
    EXPECT_FALSE(near->is_attacking());
    near->_on_visible_on_screen_notifier_3d_screen_exited();
    // The first throw removed the far pillar and the exit removed the near one, so this throw
    // finds an empty list.
    Boss_Ivo_Pillar::throw_one_pillar(1.25, eng::Callable<void()>([&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(log.count("eita sem pilastra"), 1);
}

struct DebrisCase {
    // Dealt one after another to the same pillar; debris is the number of pieces after the last of
    // them.
    std::vector<float> hits;
    int debris;
};

class PillarDebris : public ::testing::TestWithParam<DebrisCase> {};

TEST_P(PillarDebris, ShedsAPieceForEveryQuarterStrictlyAbove) {
    PieceWorld world;
    auto* pillar = world.add<Boss_Ivo_Pillar>(Boss_Ivo_Pillar::SCENE_PATH);
    int spawned = 0;
    pillar->find_child_of_type<SpawnArea>()->instantiated.connect(
        eng::Callable<void(eng::Node3D*)>([&](eng::Node3D*) { ++spawned; }));
    // The topmost node may already have children, so the pieces are counted as a difference.
    const auto before = world.provider.get_topmost_node()->get_child_count();
    for (float hit : GetParam().hits)
        pillar->_on_health_hit(std::make_shared<Health::DamageData>(hit), nullptr);
    (void)spawned;
    EXPECT_EQ(int(world.provider.get_topmost_node()->get_child_count() - before), GetParam().debris);
}

// The damage adds up, and a piece falls for each quarter that the sum has passed, not merely
// reached. 0.25 gives 0 and 0.26 gives 1; 1.0 has passed 0.25, 0.5 and 0.75, which gives 3, and
// 1.01 gives 4.
INSTANTIATE_TEST_SUITE_P(Hits, PillarDebris,
                         ::testing::Values(DebrisCase{{0.25f}, 0}, DebrisCase{{0.25f, 0.01f}, 1},
                                           DebrisCase{{1.0f}, 3}, DebrisCase{{1.0f, 0.01f}, 4}));

// ---------------------------------------------------------------- the conveyor

struct ConveyorWorld : PieceWorld {
    // The provider gets its level before the conveyor enters the tree, because a robot that walks
    // off is handed to the provider's topmost node.
    ConveyorWorld() {
        level = tree.get_root()->add_new<eng::Node3D>("Level");
        provider.set_level(level);
        conveyor =
            level->add_child(eng::load<eng::PackedScene>(Esteira::SCENE_PATH)->instantiate_as<Esteira>());
    }
    // The conveyor takes ownership of the robot, so the returned pointer lasts no longer than the
    // robot does. Body is the child that the tests hand to the leave area.
    eng::Node3D* robot(const char* name) {
        auto made = std::make_unique<eng::Node3D>();
        made->set_name(name);
        made->add_new<eng::Node3D>("Body");
        return conveyor->add_enemy(std::move(made));
    }
    eng::Node3D* level = nullptr;
    Esteira* conveyor = nullptr;
};

TEST(Esteira, EveryBagOfTwelveCountersGivesTwentyPlacementsTenOnEachSide) {
    ConveyorWorld world;
    // Three bags in a row also cover the refill. Independent draws would not give exactly ten to
    // each side every time.
    for (int bag = 0; bag < 3; ++bag) {
        int right = 0;
        for (int i = 0; i < 20; ++i) right += world.conveyor->get_direction() ? 1 : 0;
        EXPECT_EQ(right, 10) << "bag " << bag;
    }
}

TEST(Esteira, ANewRobotComesInFromTwelveAndOneAtFourIsFreedByTheNextMoveTowardIt) {
    ConveyorWorld world;
    std::vector<int> created;
    world.conveyor->enemy_created.connect(
        eng::Callable<void(eng::Node3D*)>([&](eng::Node3D*) { created.push_back(1); }));
    // A weak reference, because the conveyor frees this robot during the test and a plain pointer
    // would then dangle.
    eng::Weak<eng::Node3D> first = world.robot("First");
    // The conveyor chooses the side, so the expected positions below take their sign from where
    // the robot started.
    const float start = first->get_global_position().x;
    EXPECT_NEAR(std::abs(start), 12.0f, 1e-4f);
    world.step_seconds(1.6);
    EXPECT_NEAR(first->get_global_position().x, start > 0 ? 4.0f : -4.0f, 1e-3f);
    // Moving toward its side pushes it to 12, beyond 8 from the camera: it is freed.
    world.conveyor->go(start > 0);
    world.step_seconds(1.6);
    EXPECT_FALSE(first.get());
    // The signal was connected before the robot was added, so the one entry is that robot; the
    // later move created no other.
    EXPECT_EQ(created.size(), 1u);
}

TEST(Esteira, ARobotThatWalksOffIsLeftOnTheFloorAndOtherEntriesAreIgnored) {
    ConveyorWorld world;
    // The leave area's timing is driven through this variable, so no frame has to pass between
    // entering and leaving.
    std::uint64_t now = 1'000'000;
    eng::Time::set_ticks_source([&] { return now; });
    eng::Node3D* robot = world.robot("Robot");
    world.step_seconds(0.1);
    auto* body = dynamic_cast<eng::Node3D*>(robot->get_node_or_null("Body"));
    // The area is given the body, but it is the robot that changes parent. The nodes are made in
    // code, so the owner link between them is set by hand.
    body->set_owner(robot);
    // Lifts the robot off the floor, so that the height of 0 checked later can only come from
    // being put down.
    robot->set_position(robot->get_position() + eng::Vector3(0, 0.3f, 0));
    // Touching the leave area for no more than 0.1 s is no leaving.
    world.conveyor->_on_leave_area_body_entered(body);
    now += 100'000;
    world.conveyor->_on_leave_area_body_exited(body);
    EXPECT_EQ(robot->get_parent(), world.conveyor->get_carrier());
    world.conveyor->_on_leave_area_body_entered(body);
    // 150 ms is over the limit, where the 100 ms of the first touch only met it.
    now += 150'000;
    world.conveyor->_on_leave_area_body_exited(body);
    EXPECT_EQ(robot->get_parent(), world.provider.get_topmost_node());
    EXPECT_FLOAT_EQ(robot->get_global_position().y, 0.0f);
    // Something of the level that crosses the area stays where it is.
    auto* wall = world.level->add_new<eng::Node3D>("Wall");
    world.conveyor->_on_leave_area_body_entered(wall);
    now += 150'000;
    world.conveyor->_on_leave_area_body_exited(wall);
    EXPECT_EQ(wall->get_parent(), world.level);
    // The callback refers to a local variable of this test, so the global source is cleared before
    // that variable goes out of scope.
    eng::Time::set_ticks_source({});
}

// ---------------------------------------------------------------- the robot pool

TEST(Boss_Ivo_DeactivatedRobot, SwitchesOffAndOnAndDropsRobotsThatAreGone) {
    PieceWorld world;
    LogCapture log;
    auto* pool = world.tree.get_root()->add_new<Boss_Ivo_DeactivatedRobot>("DeactivatedRobot");
    pool->material_shutdown = std::make_shared<eng::StandardMaterial3D>(eng::Color(0.2f, 0.2f, 0.2f));
    std::vector<eng::Node3D*> robots;
    // A is freed while in the pool, B is switched on again and C is freed last, so each way out of
    // the pool is met once.
    for (const char* name : {"A", "B", "C"}) {
        auto* robot = world.tree.get_root()->add_new<eng::Node3D>(name);
        robot->add_new<eng::MeshInstance3D>("Mesh");
        pool->deactivate(robot);
        robots.push_back(robot);
    }
    auto* mesh = robots[1]->find_child_of_type<eng::MeshInstance3D>();
    EXPECT_EQ(mesh->get_material_overlay(), pool->material_shutdown);
    EXPECT_EQ(robots[1]->get_process_mode(), eng::Node::ProcessMode::Disabled);
    // Each robot has a single mesh, so three robots give three lines.
    EXPECT_EQ(log.count("DEACTIVATED ROBOTO set Mesh -> true"), 3);
    robots[0]->queue_free();
    // queue_free takes effect with the frame, after which robots[0] dangles and is not used again.
    world.tree.step_frames(1);
    // With A gone the next one in order of deactivation is offered.
    EXPECT_EQ(pool->get_free_enemy(), robots[1]);
    pool->activate(robots[1]);
    EXPECT_EQ(mesh->get_material_overlay(), nullptr);
    EXPECT_EQ(robots[1]->get_process_mode(), eng::Node::ProcessMode::Inherit);
    EXPECT_EQ(pool->get_free_enemy(), robots[2]);
    robots[2]->queue_free();
    world.tree.step_frames(1);
    EXPECT_EQ(pool->get_free_enemy(), nullptr);
}

// ---------------------------------------------------------------- the coffin and the scenery

TEST(Boss_Ivo_Graphic, TwoBumpsOfADoorAddUpAndTheDoorReportsOpeningAndShutting) {
    PieceWorld world;
    auto* coffin = world.add<Boss_Ivo_Graphic>(Boss_Ivo_Graphic::SCENE_PATH);
    std::vector<std::string> events;
    coffin->door_superior_opened.connect(eng::Callable<void()>([&] { events.push_back("opened"); }));
    coffin->door_superior_closed.connect(eng::Callable<void()>([&] { events.push_back("closed"); }));
    // Both bumps start in the same frame. Each raises the door by 0.25 in 0.15 s and lets it fall
    // back in 0.6 s.
    for (int i = 0; i < 2; ++i)
        coffin->bump(true, 0.25f, eng::Ease::Out, eng::Trans::Sine, 0.15, eng::Ease::In, eng::Trans::Circ,
                     0.6);
    // Nine frames are 0.15 s, the top of both bumps, so the door stands at 2 * 0.25 = 0.5.
    world.tree.step_frames(9);
    EXPECT_NEAR(coffin->get_door_sup(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(coffin->get_door_inf(), 0.0f);
    world.tree.step_frames(1);
    auto* tree = coffin->find_child_of_type<Boss_Ivo_Graphic_Tree>();
    EXPECT_NEAR(tree->get(Boss_Ivo_Graphic_Tree::PORTA_SUP).as_float(), coffin->get_door_sup(), 0.05);
    // Together with the frame above this is longer than the 0.6 s of the way back, so the door is
    // fully shut again.
    world.step_seconds(0.8);
    EXPECT_FLOAT_EQ(coffin->get_door_sup(), 0.0f);
    // One pair of events for two bumps: the signals follow the door's crossing of the limit, not
    // the calls.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST(Boss_Ivo_Graphic, ADoorAtExactlyTheLimitIsNeitherOpenNorShut) {
    PieceWorld world;
    auto* coffin = world.add<Boss_Ivo_Graphic>(Boss_Ivo_Graphic::SCENE_PATH);
    int signals = 0;
    coffin->door_inferior_opened.connect(eng::Callable<void()>([&] { ++signals; }));
    coffin->door_inferior_closed.connect(eng::Callable<void()>([&] { ++signals; }));
    // The limit is 0.05 and the door starts shut. Going to 0.05 signals nothing, 0.06 signals
    // opened, returning to 0.05 signals nothing, and 0 signals closed.
    coffin->set_door_inf(0.05f);
    EXPECT_EQ(signals, 0);
    coffin->set_door_inf(0.06f);
    coffin->set_door_inf(0.05f);
    EXPECT_EQ(signals, 1);
    coffin->set_door_inf(0.0f);
    EXPECT_EQ(signals, 2);
}

TEST(Boss_Final_Ivo_Scenery, ListsPlayAsFarAsTheShorterGoesAndTheSpeedScaleCoversEveryBeforePlayer) {
    PieceWorld world;
    auto made = std::make_unique<Boss_Final_Ivo_Scenery>();
    std::vector<eng::AnimationPlayer*> players;
    for (const char* name : {"A", "B"}) {
        auto* player = made->add_new<eng::AnimationPlayer>(name);
        for (const char* anim : {"RESET", "glow", "dim"})
            player->add_animation(anim, std::make_shared<eng::Animation>(1.0));
        players.push_back(player);
    }
    // The lists are filled before the scenery enters the tree, because the first animations are
    // already playing right after add_child.
    made->anim_before = {players[0], players[1]};
    made->animation_before = {"glow"};
    made->anim_after = {players[1]};
    made->animation_after = {"dim", "glow"};
    auto* scenery = world.tree.get_root()->add_child(std::move(made));
    EXPECT_EQ(players[0]->get_current_animation(), "glow");
    // One name for two players: A gets glow, and B has no partner in the list and stays on RESET.
    EXPECT_EQ(players[1]->get_current_animation(), "RESET");
    scenery->set_before_animation_speed_scale(4.0);
    // B has no paired animation but is in anim_before, so the scale reaches it as well.
    EXPECT_DOUBLE_EQ(players[1]->get_speed_scale(), 4.0);
    EXPECT_DOUBLE_EQ(scenery->get_before_animation_speed_scale(), 4.0);
    scenery->do_after();
    EXPECT_EQ(players[0]->get_current_animation(), "RESET");
    EXPECT_EQ(players[1]->get_current_animation(), "RESET");
}

}  // namespace
