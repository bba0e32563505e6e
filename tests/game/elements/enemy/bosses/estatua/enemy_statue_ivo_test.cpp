/*
 * The statue boss is loaded into a level and driven frame by frame, with a replaced clock that
 * advances in step with the scene. The tests call its attacks directly and read the outcome from
 * the live projectiles, the posted sound events and the number of elements in each column. They
 * cover shots that wait for a pump by the sidekick, the fan of the second phase, spawning into
 * columns, the rise, the damage key and a statue without its sidekick.
 */
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo_zur_sidekick.h"
#include "game/elements/enemy/projectiles/proj_big_follower/proj_enemy_big_follower.h"
#include "game/elements/enemy/statue/graphic_statue_ivo.h"
#include "game/systems/health/health.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/pressable/pressable.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
const eng::Vector3 BACK(0.0f, 0.0f, 1.0f);
// Off the axes on purpose: the direction from here to the world origin is (-3, 0, 12), so a fan
// aimed straight along an axis would fail the aim check.
const eng::Vector3 STATUE_AT(3.0f, 0.0f, -12.0f);

// The statue boss in a level, seeded, with a clock that moves with the frames and its fight built (not
// run), so that it knows its level.
struct StatueBossTest : testing::Test {
    // The sidekick is taken out before the statue enters the tree, so the statue never runs a
    // frame with her. The fight is built after two frames, and the sounds are cleared last so that
    // each test counts its own posts.
    explicit StatueBossTest(bool with_zur = true) {
        eng::seed(49);
        eng::Time::set_ticks_source([this] { return now_usec; });
        auto made =
            eng::load<eng::PackedScene>(Enemy_Statue_Ivo::SCENE_PATH)->instantiate_as<Enemy_Statue_Ivo>();
        made->set_position(STATUE_AT);
        if (!with_zur) made->remove_child(made->zur.get());
        statue = world.level->add_child(std::move(made));
        step(2);
        fight = statue->cmd_boss(world.level);
        sounds.clear();
    }
    // The clock and the pools are shared beyond one test. The clock's function reads a member of
    // this fixture, so it must be unset before the fixture is gone, and pooled objects must not
    // reach the next test.
    ~StatueBossTest() override {
        eng::Time::set_ticks_source({});
        ObjectPool::clear_all();
    }

    // The clock moves before the frame runs, so code that reads the time during a frame sees that
    // frame's time. Sixty frames add 1,000,020 microseconds, close enough to one second for these
    // checks.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            now_usec += 16'667;
            world.tree.step_frames(1);
        }
    }
    // Half a frame is added because the conversion to int truncates: a quotient just under 60
    // would otherwise lose a frame.
    void step_seconds(double seconds) { step(int(seconds / kFrame + 0.5)); }
    // Steps a command with the frames until it finishes or `limit` frames have passed; whether it finished.
    bool run(const Level::CmdRef& command, int limit) {
        // Preparing comes before the first processing call. The result is taken before the scene
        // steps, so a command that finishes at once succeeds with a limit of 1, although that
        // frame still runs.
        command->_prepare();
        for (int frame = 0; frame < limit; ++frame) {
            const bool done = command->_cmd_process(kFrame);
            step(1);
            if (done) return true;
        }
        return false;
    }
    std::vector<ProjEnemyBigFollower*> shots() {
        return provider.get_topmost_node()->find_children_of_type<ProjEnemyBigFollower>(false);
    }
    // The space after the event name makes this match whole names: PLAY_BOSS_LV0_SHOOT_RELEASE
    // does not also count PLAY_BOSS_LV0_SHOOT_RELEASE_MULTIPLE.
    int posted(const std::string& event) const {
        const auto posts = sounds.posts();
        return int(std::count_if(posts.begin(), posts.end(),
                                 [&](const std::string& post) { return post.starts_with(event + " "); }));
    }
    // The members of each column, in column order.
    std::vector<int> columns() {
        // A negative count from the level is read as an empty column.
        std::vector<int> counts;
        for (std::string_view column : Enemy_Statue_Ivo::COLUMNS)
            counts.push_back(std::max(0, world.objs->peek_group_elements_count(std::string(column))));
        return counts;
    }
    // A shot faces along its negative Z axis, so its direction is the third basis column turned
    // round.
    static eng::Vector3 aim(const ProjEnemyBigFollower* shot) {
        return -shot->get_global_basis().get_column(2).normalized();
    }

    std::uint64_t now_usec = 1'000'000;
    LevelWorld world;
    // The provider and the sound recorder are built from world, so they must stay declared after
    // it.
    TestLevelProvider provider{world.level};
    SoundPosts sounds{world.tree, "SFX_Enemy"};
    Enemy_Statue_Ivo* statue = nullptr;
    Level::CmdRef fight;
};

// The charge sound is posted as soon as the pump starts, even with the finger down. The finger
// matters when the shot comes due, and by then the request has been used up, so nothing is left
// pending to fire later.
TEST_F(StatueBossTest, AFingerHoldingTheStatueWhenAPumpedShotComesDueStopsShotSneezeAndSound) {
    statue->pressable->start_pressing(std::make_shared<Player::TouchData>());
    statue->pump_then_shoot(BACK, 1.25, 1, 15.0f);
    EXPECT_EQ(posted("PLAY_BOSS_LV0_SHOOT_CHARGE"), 1);
    step_seconds(1.0);
    EXPECT_EQ(statue->get_pending_pumped_shots(), 0);
    EXPECT_TRUE(shots().empty());
    EXPECT_EQ(posted("PLAY_BOSS_LV0_SHOOT_RELEASE"), 0);
    for (const auto& emitter : statue->graphic->sneezers_small) EXPECT_FALSE(emitter->is_emitting());
}

TEST_F(StatueBossTest, TwoRequestsWithinOnePumpGiveOneShotAimedAsTheSecond) {
    const eng::Vector3 left = eng::Vector3(-1.0f, 0.0f, 1.0f).normalized();
    const eng::Vector3 right = eng::Vector3(1.0f, 0.0f, 2.0f).normalized();
    statue->pump_then_shoot(left, 1.25, 1, 15.0f);
    step_seconds(0.5);
    EXPECT_TRUE(shots().empty()) << "the pump lasts 0.6 s";
    // The second request arrives at 0.5 s, inside the 0.6 s pump. It replaces the aim of the first
    // but posts its own charge sound, which is why two charges and one release are expected.
    statue->pump_then_shoot(right, 1.25, 1, 15.0f);
    for (int frame = 0; frame < 60 && shots().empty(); ++frame) step(1);
    // The extra half second gives a wrongly kept first request time to fire, so that the count of
    // one means something.
    step_seconds(0.5);
    const std::vector<ProjEnemyBigFollower*> fired = shots();
    ASSERT_EQ(fired.size(), 1u);
    // A dot product above 0.95 allows about 18 degrees of error. The two requested directions have
    // a dot product of about 0.32, so a shot aimed as the first would fail.
    EXPECT_GT(aim(fired[0]).dot(right), 0.95f) << "before its first turn";
    EXPECT_EQ(posted("PLAY_BOSS_LV0_SHOOT_CHARGE"), 2);
    EXPECT_EQ(posted("PLAY_BOSS_LV0_SHOOT_RELEASE"), 1);
    EXPECT_EQ(fired[0]->get_lock(), statue) << "it leaves with the statue";
}

TEST_F(StatueBossTest, ATouchOnZurDuringThePumpFiresNothing) {
    // She is put into the speech state because a touch in the hidden state is ignored and would
    // let the pump go on.
    statue->zur->_change_state(Enemy_Statue_Ivo_Zur_Sidekick::STATE_SPEECH);
    statue->pump_then_shoot(BACK, 1.25, 1, 15.0f);
    step(5);
    statue->zur->parry();
    step_seconds(1.0);
    EXPECT_TRUE(shots().empty());
    EXPECT_EQ(statue->get_pending_pumped_shots(), 0);
}

// The health is a fraction of the maximum, and the angle is the one between neighbouring shots.
// From two to four shots the whole fan spans 75, 135 and 180 degrees.
struct FanCase {
    float health;
    int shots;
    float degrees_apart;
};

class StatueFan : public StatueBossTest, public testing::WithParamInterface<FanCase> {};

// With no finger down the fan is aimed at the world origin, and it widens as the statue weakens.
TEST_P(StatueFan, WidensAsTheHealthDropsAroundTheNearestFinger) {
    Health* health = statue->_health.get();
    // The minimum is released before the health is set, so that it cannot hold back the low
    // fractions of the cases.
    health->release_min_health();
    health->set_health(health->get_max_amount() * GetParam().health);
    statue->shoot_phase2();
    const std::vector<ProjEnemyBigFollower*> fired = shots();
    ASSERT_EQ(int(fired.size()), GetParam().shots);
    eng::Vector3 to_origin = -statue->get_global_position();
    to_origin.y = 0.0f;
    // The directions are unit vectors spread evenly about the aim, so their sum points along the
    // middle of the fan. The limit of 0.999 allows about 2.6 degrees.
    eng::Vector3 mean;
    for (const ProjEnemyBigFollower* shot : fired) mean += aim(shot);
    EXPECT_GT(mean.normalized().dot(to_origin.normalized()), 0.999f);
    for (std::size_t i = 1; i < fired.size(); ++i)
        EXPECT_NEAR(eng::rad_to_deg(aim(fired[i - 1]).angle_to(aim(fired[i]))), GetParam().degrees_apart,
                    0.1f);
    EXPECT_EQ(
        posted(GetParam().shots > 1 ? "PLAY_BOSS_LV0_SHOOT_RELEASE_MULTIPLE" : "PLAY_BOSS_LV0_SHOOT_RELEASE"),
        1);
}

INSTANTIATE_TEST_SUITE_P(Fractions, StatueFan,
                         testing::Values(FanCase{0.45f, 1, 0.0f}, FanCase{0.3f, 2, 75.0f},
                                         FanCase{0.2f, 3, 67.5f}, FanCase{0.1f, 4, 60.0f}));

// The command is processed by hand instead of through run, because the columns must be read after
// its first call and before a frame has passed. That call already spawns the first batch of 4.
TEST_F(StatueBossTest, UsedUpPizzasSpawnRustyColumnsOfFourSevenAndAHalfSecondsApart) {
    statue->num_pizzas = 0;
    Level::CmdRef pizzas = statue->cmd_pizzas();
    pizzas->_prepare();
    pizzas->_cmd_process(kFrame);
    std::vector<int> counts = columns();
    // Sorted because the test does not care which column was chosen.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 4}));
    // The added frame covers the truncation, so the loop lasts at least 7.5 s and reaches the
    // second batch. One empty column then remains, and a maximum of 4 shows that the batch did not
    // go on top of the first.
    for (int frame = 0; frame < int(7.5 / kFrame) + 1; ++frame) {
        pizzas->_cmd_process(kFrame);
        step(1);
    }
    counts = columns();
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 0), 1) << "a second column";
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), 4);
    EXPECT_EQ(statue->num_pizzas, 0) << "rusty batches use nothing up";
}

// The single element is the bomb robot. Lasers would have shown up as a higher count or a second
// occupied column.
TEST_F(StatueBossTest, ALaserAttemptWhileABombRobotLivesSpawnsNothing) {
    statue->attempt_bombs();
    EXPECT_EQ(statue->num_bombs, 5);
    statue->attempt_lasers();
    EXPECT_EQ(statue->num_lasers, 4);
    std::vector<int> counts = columns();
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 1}));
}

// A normal batch has 3 members, so three attempts occupy the three columns. With no column free
// the search gives -1, and the fourth attempt leaves both the columns and the stock of 5
// unchanged.
TEST_F(StatueBossTest, AnAttemptWithoutAFreeColumnSpawnsNothingAndUsesNothingUp) {
    for (int i = 0; i < 3; ++i) statue->attempt_pizzas();
    EXPECT_EQ(columns(), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(statue->find_free_column(), -1);
    statue->attempt_pizzas();
    EXPECT_EQ(statue->num_pizzas, 5);
    EXPECT_EQ(columns(), (std::vector<int>{3, 3, 3}));
}

// The 2 s animation is over before the wait command is created, so the wait cannot depend on
// hearing it end. The statue remembers that it has risen, and the command must finish in its very
// first frame.
TEST_F(StatueBossTest, ARiseThatEndsBeforeItsWaitBeginsStillEndsTheWait) {
    auto rise = std::make_shared<eng::Animation>(2.0);
    statue->_animation_player->add_animation("rise", rise);
    statue->state_rise();
    step_seconds(3.5);
    EXPECT_TRUE(statue->has_risen());
    EXPECT_TRUE(run(statue->cmd_wait_rose(), 1));
}

TEST_F(StatueBossTest, KeyKDealsTenDamageAtATimeWhileHeld) {
    Health* health = statue->_health.get();
    health->release_min_health();
    // Without reduction the damage arrives whole, so the total is a multiple of 10. The number of
    // hits in 30 frames is left open; there must be at least one.
    health->damage_reduction = 0.0f;
    const float before = health->get_health();
    eng::InputEventKey down;
    down.keycode = eng::Key::K;
    down.pressed = true;
    eng::Input::parse_input_event(down);
    step(30);
    // The release is the same event with pressed turned off. It also keeps the key from staying
    // down in the shared input state for later tests.
    eng::InputEventKey up = down;
    up.pressed = false;
    eng::Input::parse_input_event(up);
    const float taken = before - health->get_health();
    EXPECT_GE(taken, 10.0f);
    EXPECT_FLOAT_EQ(std::fmod(taken, 10.0f), 0.0f);
    step(10);
    EXPECT_FLOAT_EQ(before - health->get_health(), taken) << "nothing once it is up";
}

struct NoZurTest : StatueBossTest {
    NoZurTest() : StatueBossTest(false) {}
};

TEST_F(NoZurTest, WithoutZurTheFightIsReportedOnceAndShotsFireUnpumped) {
    // The fixture has already built the fight once, before this capture existed, so the single
    // report belongs to the call below.
    LogCapture log;
    statue->cmd_boss(world.level);
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_NE(log.problems.front().find("zur"), std::string::npos);
    // With nobody to pump, the shot is fired inside the call: it is counted without stepping a
    // frame.
    statue->pump_then_shoot(BACK, 1.25, 1, 15.0f);
    EXPECT_EQ(shots().size(), 1u);
}

}  // namespace
