/*
 * Runs catapults through a charge in a level without a camera and checks when a throw happens,
 * when a hit cancels it and which lamps show the progress. The fixture places a catapult that
 * needs no approach, steps the shared world frame by frame, and counts the projectiles entering
 * "elements". The parameterized suite varies one hit by tolerance and moment. The lamp test works
 * on the graphic alone in a tree of its own, so it needs neither level nor pool.
 */
#include "game/elements/enemy/roboto_jacare/enemy_jacare.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/elements/attack_previews/screen_attack_preview.h"
#include "game/elements/enemy/roboto_jacare/graphic_jacare.h"
#include "game/elements/enemy/roboto_jacare/screen_projectile.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/object_pool.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"

namespace {

// Catapults that act where they are placed, in a level with no camera; thrown projectiles are counted as
// they enter the level's "elements".
struct CatapultTest : testing::Test, ShotFixture {
    int thrown = 0;

    CatapultTest() {
        // Counts entries, not survivors: a projectile that removes itself right after entering
        // still raises the number.
        elements->child_entered_tree.connect([this](eng::Node* node) {
            if (dynamic_cast<ScreenProjectile*>(node)) ++thrown;
        });
    }
    // Runs before the fixture base is torn down, so the pools are emptied while the tree still
    // exists.
    ~CatapultTest() { ObjectPool::clear_all(); }

    Enemy_Jacare* add_catapult(float tolerance = 1.0f, eng::Vector3 at = {}) {
        auto made = eng::load<eng::PackedScene>(Enemy_Jacare::SCENE_PATH)->instantiate_as<Enemy_Jacare>();
        // These are set before the node enters the tree, so its first frame already finds no
        // distance, screen or delay to wait for.
        made->distanceMax = 0.0f;
        made->needs_screen_to_start = nullptr;
        made->time_pre = 0.0;
        made->shoot_damage_tolerance = tolerance;
        made->set_position(at);
        Enemy_Jacare* catapult = level->add_child(std::move(made));
        catapult->get_health()->immunity_after_ready = 0.0f;
        return catapult;
    }
    static void hurt(Enemy_Jacare* catapult, float amount) {
        auto hit = std::make_shared<Health::DamageData>(amount);
        hit->immunityTime = 0.0f;
        catapult->get_health()->damage(hit);
    }
};

TEST_F(CatapultTest, HurtBeforeItsChargeItInterruptsAtOnceAndBlowsUpSixSecondsLater) {
    eng::Weak<Enemy_Jacare> catapult = add_catapult();
    // Takes off exactly 1, the default tolerance, before the first frame has run.
    catapult->get_health()->set_health(catapult->get_health()->get_max_amount() - 1.0f);
    int attempts = 0;
    catapult->tried_shooting.connect([&] { ++attempts; });
    step(3);
    EXPECT_EQ(attempts, 1);
    EXPECT_FALSE(catapult->is_shooting());
    // 3 + 355 frames are 5.97 seconds, just short of six; the ten frames after them reach 6.13.
    step(355);
    ASSERT_TRUE(catapult.get());
    step(10);
    EXPECT_EQ(catapult.get(), nullptr);
    EXPECT_EQ(thrown, 0);
}

struct HitCase {
    const char* name;
    float tolerance;
    double hit_at;  // seconds after the charge began
    int thrown;
};

// CatapultTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CatapultHits : public CatapultTest, public testing::WithParamInterface<HitCase> {};

TEST_P(CatapultHits, OnlyAHitReachingTheToleranceDuringTheChargeCancelsTheThrow) {
    Enemy_Jacare* catapult = add_catapult(GetParam().tolerance);
    step(2);
    ASSERT_TRUE(catapult->is_shooting());
    step(int(GetParam().hit_at * 60.0));
    hurt(catapult, 1.0f);
    // Long enough for an uncancelled throw to show: a hit at 1.0 s plus 140 frames ends 3.3 s
    // after the charge began.
    step(140);
    EXPECT_EQ(thrown, GetParam().thrown);
    Graphic_Jacare* graphic = catapult->get_graphic();
    if (GetParam().thrown == 0) {
        for (int pair = 1; pair <= Graphic_Jacare::LAMP_PAIRS; ++pair)
            EXPECT_FALSE(graphic->is_lamp_lit(pair));
        EXPECT_TRUE(graphic->get_flag("interrupt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Hits, CatapultHits,
                         testing::Values(HitCase{"ReachingTheTolerance", 1.0f, 1.0, 0},
                                         HitCase{"BelowTheTolerance", 2.0f, 1.0, 1},
                                         HitCase{"AfterTheCharge", 1.0f, 2.05, 1}),
                         [](const testing::TestParamInfo<HitCase>& info) {
                             // GoogleTest builds the test's name from this, so the case names must
                             // be unique and free of spaces.
                             return std::string(info.param.name);
                         });

TEST_F(CatapultTest, TwoCatapultsEndingTheirChargeTogetherThrowOnce) {
    Enemy_Jacare* first = add_catapult(1.0f, eng::Vector3(-3, 0, 0));
    Enemy_Jacare* second = add_catapult(1.0f, eng::Vector3(3, 0, 0));
    int attempts = 0;
    first->tried_shooting.connect([&] { ++attempts; });
    second->tried_shooting.connect([&] { ++attempts; });
    step(130);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(Enemy_Jacare::someone_is_shooting, 0);
    EXPECT_FALSE(first->has_mark());
    EXPECT_FALSE(second->has_mark());
}

TEST(CatapultLamps, PairsLightFromSixToOneEachWithOnePopAndZeroPutsThemOut) {
    eng::SceneTree tree;
    auto* graphic = tree.get_root()->add_child(
        eng::load<eng::PackedScene>(Graphic_Jacare::SCENE_PATH)->instantiate_as<Graphic_Jacare>());
    tree.step_frames(1);
    for (int k = 0; k < Graphic_Jacare::LAMP_PAIRS; ++k) {
        // Samples just past the odd twelfths: k = 2 gives 5/12 + 0.001 = 0.418, where pairs 6, 5
        // and 4 are lit after three switches.
        graphic->set_lamp_progress(float(2 * k + 1) / 12.0f + 0.001f);
        for (int pair = 1; pair <= Graphic_Jacare::LAMP_PAIRS; ++pair)
            EXPECT_EQ(graphic->is_lamp_lit(pair), pair >= Graphic_Jacare::LAMP_PAIRS - k) << k << " " << pair;
        EXPECT_EQ(graphic->get_lamp_switches(), k + 1);
    }
    graphic->set_lamp_progress(0.0f);
    for (int pair = 1; pair <= Graphic_Jacare::LAMP_PAIRS; ++pair) EXPECT_FALSE(graphic->is_lamp_lit(pair));
}

}  // namespace
