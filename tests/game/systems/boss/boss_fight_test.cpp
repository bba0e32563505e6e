/*
 * Steps boss fight commands by hand, without a running level, and checks when their phases end and
 * how often their loops fire. A phase pairs an ending condition on the boss's health with loops
 * that run meanwhile, and a fight is a sequence of such phases. The tests change the health
 * between steps and then process one frame, so every count follows from the health alone. The last
 * test loads a boss record and checks its texts and icon.
 */
#include "game/systems/boss/boss_fight.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/boss/boss_info.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_commands.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Shares of the full health, not amounts: with a maximum of 100, the third phase ends below 65.
constexpr std::array<float, 4> kThresholds{1.0f, 0.9f, 0.65f, 0.5f};

// A test boss: four threshold phases, each with its own loop (attack, then 3 s) and a loop all phases
// share, then a last phase until death.
struct TestBoss {
    // The callbacks capture this, so a TestBoss must stay at the address where it was built.
    TestBoss() {
        health = tree.get_root()->add_new<Health>("Health");
        health->max_amount = 100.0f;
        health->restore();
        // One command object is handed to all five phases, so it has to be able to start over each
        // time a phase begins.
        Level::CmdRef shared = boss_fight::cmd_loop(
            {cmd_callable(eng::Callable<void()>([this] { ++shared_attacks; })), cmd_wait_seconds(3)});
        Level::CmdList phases;
        for (std::size_t i = 0; i < kThresholds.size(); ++i) {
            // The index is captured by value, because the callback runs long after the loop
            // variable is gone.
            Level::CmdRef own = boss_fight::cmd_loop(
                {cmd_callable(eng::Callable<void()>([this, i] { ++attacks[i]; })), cmd_wait_seconds(3)});
            phases.push_back(boss_fight::cmd_phase(boss_fight::cmd_wait_health_below(health, kThresholds[i]),
                                                   {own, shared}));
        }
        phases.push_back(boss_fight::cmd_phase(boss_fight::cmd_wait_health_dead(health), {shared}));
        fight = cmd_sequence(phases);
        // Nothing else runs this command, so it is prepared here once before the first step.
        fight->_prepare();
    }

    bool step() { return fight->_cmd_process(kFrame); }

    // Declared first and therefore destroyed last: the commands go before the tree that owns the
    // Health node they watch.
    eng::SceneTree tree;
    Health* health = nullptr;
    Level::CmdRef fight;
    std::array<int, 4> attacks{};
    int shared_attacks = 0;
};

struct DropCase {
    float health_left;
    std::array<int, 4> attacks;
    int shared_attacks;
    bool fight_over;
};

class BossFightDrop : public ::testing::TestWithParam<DropCase> {};

// Every phase whose limit lies above the new health starts and ends in the frame of the hit, and each of
// its loops gets that one step; the shared loop starts over in every phase.
TEST_P(BossFightDrop, OneFramePassesEveryPhaseAboveTheNewHealth) {
    const DropCase& c = GetParam();
    TestBoss boss;
    // The hit lands before the first step, so a single frame has to carry the fight through all
    // the phases it passes. At 64 the first three limits (1.0, 0.9, 0.65) are passed and the
    // fourth phase begins, which makes 4 shared attacks. At 40 the last phase begins as well,
    // which makes 5, but only 0 ends it.
    boss.health->set_health(c.health_left);
    EXPECT_EQ(boss.step(), c.fight_over);
    EXPECT_EQ(boss.attacks, c.attacks);
    EXPECT_EQ(boss.shared_attacks, c.shared_attacks);
    // 30 frames are half a second, well short of the 3 s between attacks.
    for (int i = 0; i < 30; ++i) boss.step();
    EXPECT_EQ(boss.attacks, c.attacks) << "the loops wait their 3 s";
}

INSTANTIATE_TEST_SUITE_P(Drops, BossFightDrop,
                         ::testing::Values(DropCase{100.0f, {1, 0, 0, 0}, 1, false},
                                           DropCase{95.0f, {1, 1, 0, 0}, 2, false},
                                           DropCase{64.0f, {1, 1, 1, 1}, 4, false},
                                           DropCase{40.0f, {1, 1, 1, 1}, 5, false},
                                           DropCase{0.0f, {1, 1, 1, 1}, 5, true}));

TEST(BossFight, AnEnemyAPhaseSpawnedOutlivesThePhase) {
    eng::SceneTree tree;
    auto* health = tree.get_root()->add_new<Health>("Health");
    health->max_amount = 10.0f;
    health->restore();
    // A weak reference, so the check at the end can tell whether the enemy was freed along with
    // the phase.
    eng::Weak<eng::Node> spawned;
    Level::CmdRef spawn =
        cmd_callable(eng::Callable<void()>([&] { spawned = tree.get_root()->add_new<eng::Node>("Enemy"); }));
    Level::CmdRef phase = boss_fight::cmd_phase(boss_fight::cmd_wait_health_below(health, 0.5f),
                                                {boss_fight::cmd_loop({spawn, cmd_wait_seconds(5)})});
    phase->_prepare();
    // One second at full health: the phase goes on, and the 5 s wait keeps the loop from spawning
    // a second enemy.
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(phase->_cmd_process(kFrame));
    // 4 of 10 is 0.4, below the limit of 0.5, so the next step ends the phase.
    health->set_health(4.0f);
    EXPECT_TRUE(phase->_cmd_process(kFrame));
    ASSERT_TRUE(spawned.get());
    EXPECT_EQ(spawned->get_parent(), tree.get_root());
}

TEST(BossFight, TheLifeGetterFollowsTheHealthAndAGoneHealthEndsEveryWait) {
    eng::SceneTree tree;
    auto* health = tree.get_root()->add_new<Health>("Health");
    health->max_amount = 20.0f;
    health->restore();
    eng::Callable<double()> life = boss_fight::life_getter(health);
    Level::CmdRef below = boss_fight::cmd_wait_health_below(health, 0.25f);
    Level::CmdRef dead = boss_fight::cmd_wait_health_dead(health);
    // 5 of 20 is exactly 0.25, the limit itself, which must not count as below it.
    health->set_health(5.0f);
    EXPECT_DOUBLE_EQ(life.call(), 0.25);
    EXPECT_FALSE(below->_cmd_process(kFrame)) << "strictly below";
    EXPECT_FALSE(dead->_cmd_process(kFrame));
    // The returned owner is not kept, so the Health node is destroyed here. The getter then reads
    // 0, and both waits end instead of blocking the fight forever.
    tree.get_root()->remove_child(health);
    EXPECT_DOUBLE_EQ(life.call(), 0.0);
    EXPECT_TRUE(below->_cmd_process(kFrame));
    EXPECT_TRUE(dead->_cmd_process(kFrame));
}

TEST(BossInfo, TheStatueRecordNamesItsTextsAndHasAnIcon) {
    auto info = eng::load<BossInfo>(BossInfo::BOSS_0);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->boss_id, "boss_0_name");
    EXPECT_EQ(info->boss_presentation_text, "boss_0_presentation");
    ASSERT_TRUE(info->boss_icon);
    // A width above zero shows that the icon holds a picture and is not just an empty texture
    // object.
    EXPECT_GT(info->boss_icon->get_width(), 0);
}

}  // namespace
