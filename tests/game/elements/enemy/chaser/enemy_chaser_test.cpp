/*
 * Checks how chasers keep apart, where one comes to rest, and how its warning ends in an
 * explosion. The fixture adds a player, a camera rig and a sound recorder to the shared shot
 * level, and chasers join its elements node at a chosen place. Tests call the chaser's entry and
 * warning methods directly, so no real overlap is needed, and then count frames. A chaser frees
 * itself when it explodes, so those tests hold it weakly.
 */
#include "game/elements/enemy/chaser/enemy_chaser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/resource_loader.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/object_pool.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"
#include "tests/support/camera_rig.h"
#include "tests/support/sound_posts.h"

namespace {

struct ChaserTest : testing::Test, ShotFixture {
    Player* player = level->add_new<Player>();
    LevelCameraController* rig = add_camera_rig(level);
    SoundPosts sounds{tree, "SFX_Enemy"};

    ~ChaserTest() { ObjectPool::clear_all(); }

    Enemy_Chaser* add_chaser(eng::Vector3 at) {
        auto chaser = eng::load<eng::PackedScene>(Enemy_Chaser::SCENE_PATH)->instantiate_as<Enemy_Chaser>();
        chaser->set_position(at);
        return elements->add_child(std::move(chaser));
    }
    int warnings() const {
        const auto posts = sounds.posts();
        // The match is on the beginning of the name alone, so whatever follows the prefix in a
        // post counts as a warning too.
        return int(std::count_if(posts.begin(), posts.end(), [](const std::string& post) {
            return post.starts_with("PLAY_ENEMY_CHASER_WARNING");
        }));
    }
};

TEST(ChaserWeights, FullAtOneUnitHalfAtThreeNoneFromFour) {
    struct Case {
        float distance;
        float weight;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{1.0f, 1.0f}, Case{2.0f, 1.0f}, Case{3.0f, 0.5f},
                         Case{4.0f, 0.0f}, Case{9.0f, 0.0f}})
        EXPECT_FLOAT_EQ(Enemy_Chaser::avoidance_weight(c.distance, 2.0f, 4.0f), c.weight) << c.distance;
}

TEST_F(ChaserTest, PushesApartOnlyFromAnotherChaserAtAnotherPoint) {
    Enemy_Chaser* lone = add_chaser(eng::Vector3(0, 0, 0));
    EXPECT_TRUE(lone->get_avoidance().is_zero_approx());
    Enemy_Chaser* twin = add_chaser(eng::Vector3(0, 0, 0));
    EXPECT_TRUE(lone->get_avoidance().is_zero_approx()) << "no direction between two at one point";
    twin->set_position(eng::Vector3(1, 0, 0));
    // The push is 4 times the weight and points away from the other chaser: 4 at one unit, where
    // the weight is 1, and 2 at three units, where it is 0.5.
    EXPECT_NEAR(lone->get_avoidance().x, -4.0f, 1e-4f);
    EXPECT_NEAR(twin->get_avoidance().x, 4.0f, 1e-4f);
    twin->set_position(eng::Vector3(3, 0, 0));
    EXPECT_NEAR(lone->get_avoidance().x, -2.0f, 1e-4f);
    twin->queue_free();
    // A queued free takes effect during a step, and only then does the chaser leave the shared
    // list.
    step(1);
    EXPECT_EQ(Enemy_Chaser::all_perseguidores.size(), 1u);
}

TEST_F(ChaserTest, WithNoFingerItSettlesWithinFourUnitsOfItsRestPointAndStops) {
    Enemy_Chaser* chaser = add_chaser(eng::Vector3(0, 0, -20));
    step(600);
    const eng::Vector3 rest = rig->get_pos() + chaser->neutral_position_screen_offset;
    eng::Vector3 off = chaser->get_global_position() - rest;
    // Height is left out, so only the distance along the ground counts.
    off.y = 0.0f;
    EXPECT_LE(off.length(), 4.0f);
    EXPECT_LT(chaser->get_speed().length(), 0.01f);
    EXPECT_EQ(chaser->get_state(), Enemy_Chaser::State::Idle);
}

TEST_F(ChaserTest, WarnsOnceFromItsFirstTangibleEntryThenAttacksAndExplodes) {
    eng::Weak<Enemy_Chaser> chaser = add_chaser(eng::Vector3(0, 0, 0));
    auto* intruder = level->add_new<eng::Node3D>("Intruder");
    step(2);
    chaser->on_explosion_area_entered(intruder);
    EXPECT_FALSE(chaser->is_warning()) << "ignored within the first 0.1 s";
    step(6);
    chaser->on_explosion_area_entered(intruder);
    // A second entry during the warning must neither post again nor start the countdown anew.
    chaser->on_explosion_area_entered(intruder);
    EXPECT_TRUE(chaser->is_warning());
    step(1);
    EXPECT_EQ(warnings(), 1);
    // After 116 frames of warning the chaser still lives, and 10 more see it gone, so the length
    // is pinned to a narrow window.
    step(115);
    ASSERT_TRUE(chaser.get());
    step(10);
    EXPECT_EQ(chaser.get(), nullptr);
    EXPECT_EQ(count_in_elements("ChaserAttackExplosion"), 1);
}

TEST_F(ChaserTest, KilledWhileWarningItExplodesAtOnceWithoutItsAttack) {
    eng::Weak<Enemy_Chaser> chaser = add_chaser(eng::Vector3(0, 0, 0));
    step(10);
    chaser->warn_then_explode();
    // Thirty frames are far short of the full warning, so the chaser disappears because of the
    // kill and not because its time ran out.
    step(30);
    chaser->get_health()->damage_kill();
    step(2);
    EXPECT_EQ(chaser.get(), nullptr);
    EXPECT_EQ(count_in_elements("ChaserAttackExplosion"), 0);
}

}  // namespace
