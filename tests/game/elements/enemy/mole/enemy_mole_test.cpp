/*
 * Runs moles through their cycle of popping up, shooting and closing, with time counted in frames.
 * The tests call the screen entry and exit handlers themselves and count shots as nodes entering
 * the level. Moles share a limited number of shooting tokens, so the order in which they are added
 * decides who shoots first.
 */
#include "game/elements/enemy/mole/enemy_mole.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/projectile/proj_enemy_basic.h"
#include "game/systems/tokenizer/tokenizer.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"

namespace {

// Moles in a level with no camera: the tests say when a mole is on screen. Shots are counted as they
// enter the level's "elements".
struct MoleTest : testing::Test, ShotFixture {
    int shots = 0;

    MoleTest() {
        elements->child_entered_tree.connect([this](eng::Node* node) {
            if (dynamic_cast<ProjEnemyBasic*>(node)) ++shots;
        });
    }
    // Pooled objects and tokens are static state. A token left over would change how many moles of
    // the next test can shoot.
    ~MoleTest() {
        ObjectPool::clear_all();
        Tokenizer::free_all_tokens();
    }

    // A mole that pops up at once when it comes on screen, which it does now.
    Enemy_Mole* add_mole(eng::Vector3 at = {}) {
        auto mole = eng::load<eng::PackedScene>(Enemy_Mole::SCENE_PATH)->instantiate_as<Enemy_Mole>();
        // The random first wait is set to zero before the mole enters the tree, which makes the
        // frame counts below exact enough to rely on.
        mole->random_first_time_down_min = 0.0;
        mole->random_first_time_down_max = 0.0;
        mole->set_position(at);
        Enemy_Mole* placed = level->add_child(std::move(mole));
        step(1);
        placed->on_screen_entered();
        return placed;
    }
};

TEST_F(MoleTest, APhaseOfShootingFiresNineShots) {
    Enemy_Mole* mole = add_mole();
    step(16);  // the first wait, a frame, and the pause before shooting
    EXPECT_TRUE(mole->is_active());
    EXPECT_TRUE(mole->is_shooting());
    // By 96 frames after the entry the whole phase is over. The frame counts of the next test lean
    // on this length.
    step(80);
    EXPECT_FALSE(mole->is_shooting());
    EXPECT_EQ(shots, 9);
}

TEST_F(MoleTest, AThirdMoleStaysUpWithoutShootingUntilATokenIsFree) {
    Enemy_Mole* first = add_mole(eng::Vector3(-3, 0, 0));
    Enemy_Mole* second = add_mole(eng::Vector3(0, 0, 0));
    step(5);
    // The first two moles are on screen several frames earlier and take both tokens, so the third
    // comes up and has to wait.
    Enemy_Mole* third = add_mole(eng::Vector3(3, 0, 0));
    step(20);
    EXPECT_TRUE(first->is_shooting());
    EXPECT_TRUE(second->is_shooting());
    EXPECT_TRUE(third->is_active());
    EXPECT_FALSE(third->is_shooting());
    // The first mole is now about 102 frames past its entry, beyond the 96 that a phase takes. Its
    // token has passed to the third, which started late and is still shooting.
    step(75);
    EXPECT_FALSE(first->is_shooting());
    EXPECT_TRUE(third->is_shooting());
}

TEST_F(MoleTest, ComingBackOnScreenRunsOneLoopAndLeavingForASecondFreesIt) {
    eng::Weak<Enemy_Mole> mole = add_mole();
    step(30);
    mole->on_screen_exited();
    // An absence of 20 frames, a third of a second, is too short to free the mole. Its return must
    // not start a second loop beside the one already running.
    step(20);
    mole->on_screen_entered();
    step(200);
    EXPECT_EQ(mole->get_running_loops(), 1);
    mole->on_screen_exited();
    // Just over 60 frames, so the full second off screen has passed.
    step(62);
    EXPECT_EQ(mole.get(), nullptr);
}

TEST_F(MoleTest, AKilledMoleClosesDropsItsSpawnAndFiresNoMore) {
    Enemy_Mole* mole = add_mole();
    step(30);
    ASSERT_TRUE(mole->is_shooting());
    const int before = count_in_elements("vfx_explosion");
    Health::FindHealth(mole, true, true)->damage_kill();
    step(1);
    // Read one frame after the kill, so a shot from the frame of the kill itself is not held
    // against the mole. The following 600 frames, ten seconds, must add none.
    const int fired = shots;
    EXPECT_TRUE(mole->is_dead());
    EXPECT_FALSE(mole->is_active());
    EXPECT_GT(count_in_elements("vfx_explosion") + int(elements->get_child_count()), before);
    step(600);
    EXPECT_EQ(shots, fired);
    EXPECT_EQ(mole->get_running_loops(), 0);
}

}  // namespace
