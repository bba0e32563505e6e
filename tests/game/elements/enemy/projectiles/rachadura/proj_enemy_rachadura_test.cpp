/*
 * Checks a crack in the ground from its steering to the hurt its parts deal. The static functions
 * are tested with bare vectors: pulls and pushes are added up into one direction of length 1. A
 * placed crack then grows part by part until its length is used up, and goes when its last part
 * has gone. The parts are also run alone, first asked whether they hurt and then tried on a
 * victim.
 */
#include "game/elements/enemy/projectiles/rachadura/proj_enemy_rachadura.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/projectiles/rachadura/proj_enemy_rachadura_part.h"
#include "tests/game/elements/enemy/projectiles/damage_area/dealer_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

const eng::Vector3 BACK(0.0f, 0.0f, 1.0f);

TEST(Boss_Hand_Fissure, OtherCracksPushWithTwentyOverTheirDistance) {
    struct Case {
        eng::Vector3 point;
        eng::Vector3 push;
    };
    // The push has the strength 20 / distance and points away from the other crack, so 10 units
    // give 2. Distances below 0.05 count as 0.05, which caps it at 400; at distance 0 there is no
    // direction to take, so it goes back.
    const Case cases[] = {
        {{-1, 0, 0}, {20, 0, 0}}, {{-10, 0, 0}, {2, 0, 0}},
        {{0, 0, 2}, {0, 0, -10}}, {{-0.01f, 0, 0}, {400, 0, 0}},  // as at 0.05
        {{0, 0, 0}, {0, 0, 400}},                                 // right on the start: back
    };
    for (const Case& c : cases) {
        const eng::Vector3 push = Boss_Hand_Fissure::push_from(c.point, eng::Vector3());
        EXPECT_TRUE(push.is_equal_approx(c.push))
            << c.point.x << "," << c.point.z << " pushed " << push.x << "," << push.z;
    }
}

TEST(Boss_Hand_Fissure, PartsRunBackBentTowardTheFingerAndAwayFromOtherTips) {
    LogCapture log;
    struct Case {
        const char* what;
        eng::Vector3 finger;
        std::vector<eng::Vector3> others;
        float degrees;  // the turn from straight back toward +x
    };
    // The angles fit a pull of 100 straight back plus 50 toward the finger. A finger at the side
    // gives atan(50 / 100) = 26.565 degrees. A tip 1 unit to the left adds 20 sideways to 150
    // back, so atan(20 / 150) = 7.595. At 20 / 150 units the push is 150 and the sum is zero,
    // where the result falls back to straight back.
    const Case cases[] = {
        {"a finger straight back", {0, 0, 3}, {}, 0.0f},
        {"a finger beside the start", {2, 0, 0}, {}, 26.565f},
        {"a finger on the other side", {-2, 0, 0}, {}, -26.565f},
        {"no finger", {}, {}, 0.0f},
        {"a tip on its left", {0, 0, 3}, {{-1, 0, 0}}, 7.595f},
        {"pushes that cancel the pulls", {0, 0, 3}, {{0, 0, 20.0f / 150.0f}}, 0.0f},
    };
    for (const Case& c : cases) {
        // A finger at the start itself, as in the case without one, adds no pull.
        const eng::Vector3 d = Boss_Hand_Fissure::direction_to_go(eng::Vector3(), c.finger, c.others);
        EXPECT_NEAR(d.length(), 1.0f, 1e-4f) << c.what;
        EXPECT_NEAR(std::atan2(d.x, d.z) * 180.0f / 3.14159265f, c.degrees, 0.01f) << c.what;
    }
    const auto logged = [&log](const char* start) {
        return std::count_if(log.lines.begin(), log.lines.end(),
                             [start](const std::string& line) { return line.starts_with(start); });
    };
    // Each case logs one pull and one final direction, while the pushes are logged per tip, and
    // two cases have one tip each. The signed size matches the signed result of count_if.
    EXPECT_EQ(logged("[RACHADURA] Dir to go TOWARDS = "), std::ssize(cases));
    EXPECT_EQ(logged("[RACHADURA] Dir to go AVOID += "), 2);
    EXPECT_EQ(logged("[RACHADURA] dir FINAL "), std::ssize(cases));
}

// The log is declared before the tree and so outlives it, still listening while the tree is taken
// down.
struct CrackTest : testing::Test {
    CrackTest() { eng::seed(104); }

    Boss_Hand_Fissure* place(float part_length, float range_random_length) {
        auto crack =
            eng::load<eng::PackedScene>(Boss_Hand_Fissure::SCENE_PATH)->instantiate_as<Boss_Hand_Fissure>();
        // Both lengths are set before the crack enters the tree, where it starts to grow. A random
        // range of 0 makes each part exactly as long as asked.
        crack->part_length = part_length;
        crack->range_random_length = range_random_length;
        return tree.get_root()->add_child(std::move(crack));
    }

    LogCapture log;
    eng::SceneTree tree;
    SoundPosts sounds{tree, "SFX_Enemy"};
};

TEST_F(CrackTest, GrowsUntilItsLengthIsUsedThenGoesWithItsLastPart) {
    eng::Weak<Boss_Hand_Fissure> crack(place(4.0f, 0.0f));
    tree.step_frames(1);
    // The list of cracks is static and outlives a single test, so it has to be empty again once
    // this crack is gone.
    EXPECT_EQ(Boss_Hand_Fissure::rachaduras().size(), 1u);
    // This allows 45 frames, or 0.75 s, for each of the five parts.
    tree.step_frames(5 * 45);
    ASSERT_TRUE(crack.get());
    EXPECT_EQ(crack->points.size(), 5u) << "20 in parts of 4";
    EXPECT_TRUE(crack->points.back().is_equal_approx(BACK * 20.0f)) << "no finger: straight back";
    const std::vector<std::string> posts = sounds.posts();
    EXPECT_EQ(
        std::count(posts.begin(), posts.end(), "PLAY_MIDBOSS_LV4_HAND_TAP_PROJECTILE_PART_APPEAR on Sound"),
        5)
        << "each part bursts open with its sound";
    // A part lives 4 s, so 300 more frames outlast even one that appeared at the very end of the
    // growth.
    tree.step_frames(5 * 60);
    EXPECT_FALSE(crack.get()) << "freed with its last part";
    EXPECT_TRUE(Boss_Hand_Fissure::rachaduras().empty());
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(CrackTest, APartThatAddsNoLengthStopsTheCrackWithOneError) {
    eng::Weak<Boss_Hand_Fissure> crack(place(0.0f, 0.0f));
    // Parts of length 0 would never use up the crack's length, so growth has to stop by itself
    // after the first point. Two seconds are less than a part's life, so the crack is still there
    // to be asked.
    tree.step_frames(120);
    ASSERT_TRUE(crack.get());
    EXPECT_EQ(crack->points.size(), 1u);
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST_F(CrackTest, APartHurtsOnlyFromAQuarterSecondToItsOpeningsEnd) {
    auto* part = tree.get_root()->add_child(eng::load<eng::PackedScene>(ProjEnemyRachaduraPart::SCENE_PATH)
                                                ->instantiate_as<ProjEnemyRachaduraPart>());
    eng::Weak<ProjEnemyRachaduraPart> alive(part);
    std::vector<int> hurting_frames;
    int frames = 0;
    // The limit of 600 frames ends the loop if the part is never freed. The pointer is asked again
    // after the step, since that step may have freed it.
    while (alive.get() && frames < 600) {
        tree.step_frames(1);
        ++frames;
        if (alive.get() && alive->is_hurting()) hurting_frames.push_back(frames);
    }
    ASSERT_FALSE(hurting_frames.empty());
    EXPECT_GE(hurting_frames.front() / 60.0, 0.25);
    EXPECT_LE(hurting_frames.back() / 60.0, 0.35 + 1.0 / 60.0);
    EXPECT_NEAR(frames / 60.0, 4.0, 2.0 / 60.0) << "freed 4 s after it appeared";
}

struct PartHurtTest : testing::Test, DealerFixture {
    SoundPosts sounds{tree, "SFX_Enemy"};
};

TEST_F(PartHurtTest, AFingerIsHurtOnlyWhileItIsOnThePartFromAQuarterSecondToItsOpeningsEnd) {
    struct Case {
        const char* what;
        int on_from, on_until;  // frames after the part appeared
        float hits;
    };
    // At 60 frames a second the hurting time runs from frame 15 to about frame 21. Leaving at 14
    // is too early and coming at 23 too late, while 18 falls inside. Staying on the part
    // throughout still costs one hit, not one per frame.
    const Case cases[] = {
        {"on it only before 0.25 s", 0, 14, 0.0f},
        {"on it only after 0.35 s", 23, 120, 0.0f},
        {"on it all along", 0, 120, 1.0f},
        {"coming onto it at 0.3 s", 18, 120, 1.0f},
    };
    const eng::Vector3 away(50, 0, 0), on_part(0, 0.5f, 2);
    for (const Case& c : cases) {
        auto* part =
            tree.get_root()->add_child(eng::load<eng::PackedScene>(ProjEnemyRachaduraPart::SCENE_PATH)
                                           ->instantiate_as<ProjEnemyRachaduraPart>());
        // The loop starts at frame 1, so a finger that is on the part from 0 has to be created
        // there.
        eng::Node3D* finger = add_victim(tree.get_root(), "Finger", c.on_from == 0 ? on_part : away);
        for (int frame = 1; frame <= 120; ++frame) {
            // The finger moves before the step, so the frame named in the case already sees its
            // new place.
            if (frame == c.on_from) finger->set_position(on_part);
            if (frame == c.on_until) finger->set_position(away);
            step(1);
        }
        EXPECT_FLOAT_EQ(taken(finger), c.hits) << c.what;
        // Both are freed and a frame is run so that the next case meets neither the old part nor
        // the old finger.
        part->queue_free();
        finger->queue_free();
        step(1);
    }
}

}  // namespace
