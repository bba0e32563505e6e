/*
 * Hits, presses and turns on statues, and checks whether they crumble or wake and what a waking
 * one fires. The fixture ties the engine's clock to its own counter, so timers and frames advance
 * together, and it records the sounds posted to the tree. A statue's style settles its fate when
 * its health drops below 80 %, while RANDOM ones wait in a static list until they are turned on.
 * Shots are looked up under the provider's topmost node after the frame that fires them. The last
 * test drives the graphic alone.
 */
#include "game/elements/enemy/statue/enemy_fake_ivo_statue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/projectiles/proj_big_follower/proj_enemy_big_follower.h"
#include "game/elements/enemy/statue/graphic_statue_ivo.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/pressable/pressable.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/level_world.h"
#include "tests/support/sound_posts.h"

namespace {

// Statues at the middle of the screen of a level, with a clock that moves with the frames.
struct StatueTest : testing::Test {
    std::uint64_t now_usec = 1'000'000;
    // The provider and the sound recorder are built from this world, so it must be declared before
    // them and is destroyed after them.
    LevelWorld world;
    TestLevelProvider provider{world.level};
    SoundPosts sounds{world.tree, "SFX_Enemy"};

    StatueTest() {
        // The source captures this fixture and is set for the whole process, so the destructor has
        // to reset it before the counter goes away.
        eng::Time::set_ticks_source([this] { return now_usec; });
    }
    ~StatueTest() {
        eng::Time::set_ticks_source({});
        ObjectPool::clear_all();
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame, so code running in that frame reads the new time;
            // 60 steps add 1,000,020 microseconds.
            now_usec += 16'667;
            world.tree.step_frames(1);
        }
    }
    Enemy_FakeIvoStatue* add_statue(Enemy_FakeIvoStatue::Style style, eng::Vector3 at = {}) {
        auto made = eng::load<eng::PackedScene>(Enemy_FakeIvoStatue::SCENE_PATH)
                        ->instantiate_as<Enemy_FakeIvoStatue>();
        made->style = style;
        // Without the random spread the volley's angles are exact enough to compare within 0.01
        // degrees.
        made->shoot_direction_random_angle = 0.0f;
        made->set_position(at);
        Enemy_FakeIvoStatue* statue = world.level->add_child(std::move(made));
        // The statue would otherwise shrug off hits for a while after it is ready, and the tests
        // hit it within a few frames.
        statue->get_statue_health()->immunity_after_ready = 0.0f;
        step(2);
        return statue;
    }
    static void hit(Enemy_FakeIvoStatue* statue, float amount = 1.0f) {
        auto record = std::make_shared<Health::DamageData>(amount);
        record->immunityTime = 0.0f;
        statue->get_statue_health()->damage(record);
    }
    // The pointers belong to the tree and hold until a later frame frees a shot, so callers ask
    // again after stepping.
    std::vector<ProjEnemyBigFollower*> shots() {
        eng::Node3D* elements = provider.get_topmost_node();
        return elements->find_children_of_type<ProjEnemyBigFollower>(false);
    }
    int shot_sounds() const {
        const auto posts = sounds.posts();
        // Matches the beginning of the post, so whatever follows the event name does not matter.
        return int(std::count_if(posts.begin(), posts.end(), [](const std::string& post) {
            return post.starts_with("PLAY_ENEMY_FAKESTATUE_SHOOT_RELEASE_MULTIPLE");
        }));
    }
};

struct FateCase {
    const char* name;
    Enemy_FakeIvoStatue::Style style;
    bool dies;
};

class StatueFate : public StatueTest, public testing::WithParamInterface<FateCase> {};

// Two hits of 1 leave 80 %, which puts full health at 10; the third leaves 70 % and is the first
// below the threshold. The same hit kills the decoy and activates the real one.
TEST_P(StatueFate, TheHitBelowEightyPercentDecidesItsFate) {
    Enemy_FakeIvoStatue* statue = add_statue(GetParam().style);
    hit(statue);
    step(1);
    hit(statue);
    step(1);
    EXPECT_TRUE(statue->get_statue_health()->is_alive()) << "80 % is not below 80 %";
    EXPECT_FALSE(statue->is_activated());
    hit(statue);
    step(1);
    EXPECT_EQ(!statue->get_statue_health()->is_alive(), GetParam().dies);
    EXPECT_EQ(statue->is_activated(), !GetParam().dies);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, StatueFate,
    testing::Values(FateCase{"DecoyCrumbles", Enemy_FakeIvoStatue::Style::FORCE_OFF, true},
                    FateCase{"RealOneWakes", Enemy_FakeIvoStatue::Style::FORCE_ON, false}),
    [](const testing::TestParamInfo<FateCase>& info) { return std::string(info.param.name); });

TEST_F(StatueTest, AVolleyFiresThreeLockedShotsAtMinusThirtyZeroAndThirtyDegrees) {
    Enemy_FakeIvoStatue* statue = add_statue(Enemy_FakeIvoStatue::Style::FORCE_ON);
    ASSERT_TRUE(statue->can_shoot());
    statue->activate();
    step(1);
    const std::vector<ProjEnemyBigFollower*> fired = shots();
    ASSERT_EQ(fired.size(), 3u);
    std::vector<float> angles;
    for (const ProjEnemyBigFollower* shot : fired) {
        // A node faces along its negative Z axis, hence the minus; the angle is then measured from
        // +Z around the up axis.
        const eng::Vector3 facing = -shot->get_global_basis().get_column(2);
        angles.push_back(eng::rad_to_deg(eng::Vector3(0, 0, 1).signed_angle_to(facing, eng::Vector3::UP)));
        EXPECT_EQ(shot->get_lock(), statue);
    }
    // The order in which the shots entered the tree is not part of the check.
    std::sort(angles.begin(), angles.end());
    EXPECT_NEAR(angles[0], -30.0f, 0.01f);
    EXPECT_NEAR(angles[1], 0.0f, 0.01f);
    EXPECT_NEAR(angles[2], 30.0f, 0.01f);
    // Three shots share one sound, so this counts volleys rather than projectiles.
    EXPECT_EQ(shot_sounds(), 1);
}

TEST_F(StatueTest, AHeldStatueShakesAtItsVolleysWithTheShotSoundAndFiresNothing) {
    Enemy_FakeIvoStatue* statue = add_statue(Enemy_FakeIvoStatue::Style::FORCE_ON);
    auto touch = std::make_shared<Player::TouchData>();
    // The press is not ended in this test, so the statue stays held through both volleys.
    statue->get_pressable()->start_pressing(touch);
    EXPECT_TRUE(statue->is_activated()) << "pressing a real statue wakes it";
    step(1);
    EXPECT_TRUE(shots().empty());
    EXPECT_GT(statue->get_graphic()->get_shake(), 0.1f) << "a shake of 0.2 fading over 0.5 s";
    EXPECT_LE(statue->get_graphic()->get_shake(), 0.2f);
    EXPECT_EQ(shot_sounds(), 1);
    // 121 frames are just over two seconds and bring exactly one more volley.
    step(121);
    EXPECT_TRUE(shots().empty());
    EXPECT_EQ(shot_sounds(), 2);
    // One second outlasts the half-second fade and ends before another volley could start the
    // shake again.
    step(60);
    EXPECT_FLOAT_EQ(statue->get_graphic()->get_shake(), 0.0f);
}

TEST_F(StatueTest, TurningOnSkipsCrumbledStatuesAndStopsWhenNoneIsLeft) {
    Enemy_FakeIvoStatue* crumbled = add_statue(Enemy_FakeIvoStatue::Style::RANDOM, eng::Vector3(-2, 0, 0));
    Enemy_FakeIvoStatue* standing = add_statue(Enemy_FakeIvoStatue::Style::RANDOM, eng::Vector3(2, 0, 0));
    step(2);
    // The list is static, so a count of two also relies on earlier tests having left no statue in
    // it.
    ASSERT_EQ(Enemy_FakeIvoStatue::possible_statues.size(), 2u);
    for (int i = 0; i < 3; ++i) {
        hit(crumbled);
        step(1);
    }
    ASSERT_FALSE(crumbled->get_statue_health()->is_alive());
    int deaths = 0;
    // Asks for five with two listed: the crumbled one is passed over, the standing one is turned
    // on, and the call returns with the list empty.
    Enemy_FakeIvoStatue::turn_on_possible_statues(5, [&] { ++deaths; });
    EXPECT_TRUE(Enemy_FakeIvoStatue::possible_statues.empty());
    EXPECT_FALSE(crumbled->is_on());
    EXPECT_TRUE(standing->is_on());
    EXPECT_FALSE(standing->is_activated()) << "above the threshold it waits for a press or a hit";
    standing->get_statue_health()->kill();
    step(1);
    EXPECT_EQ(deaths, 0) << "only an activated statue reports";
}

TEST(StatueGraphic, AShakeMovesOnlyWhileItChangesAndRestsWhereItStarted) {
    eng::SceneTree tree;
    auto* graphic = tree.get_root()->add_child(
        eng::load<eng::PackedScene>(Graphic_Statue_Ivo::SCENE_PATH)->instantiate_as<Graphic_Statue_Ivo>());
    tree.step_frames(1);
    // Read after the first frame, when the graphic has taken down its rest positions; entry 0
    // belongs to the base.
    const std::vector<eng::Vector3> rest = graphic->get_rest_positions();
    auto* base = dynamic_cast<eng::Node3D*>(graphic->get_node_or_null("estatua_ivo_base"));
    graphic->set_shake(0.3f);
    tree.step_frames(1);
    EXPECT_GT((base->get_position() - rest[0]).length(), 0.0f);
    tree.step_frames(1);
    EXPECT_EQ(base->get_position(), rest[0]) << "a shake value that stays the same moves nothing";
    graphic->shake(0.2, 0.3f);
    // Half a second is longer than either number given to the shake, so it has run out and the
    // base must be back exactly.
    tree.step_frames(30);
    EXPECT_EQ(base->get_position(), rest[0]);
}

}  // namespace
