/*
 * Checks the toucan's flight and its smoke trail, the head's idle swing, the challenge toucan's
 * tug between hits and drift, and how a puff answers a finger. Each test builds its own world, so
 * no node or finger carries over. Nodes come from their packed scenes, are placed, and then run
 * for counted frames or seconds. Where a node is expected to remove itself, the test watches it
 * through a weak reference.
 */
#include "game/elements/enemy/tucano/ai_tucano.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/tucano/ai_tucano_challenge.h"
#include "game/elements/enemy/tucano/graphic_tucano.h"
#include "game/elements/enemy/tucano/tucano_smoke_puff.h"
#include "tests/support/finger_world.h"
#include "tests/support/level_world.h"

namespace {

template <class T>
T* add_scene(eng::Node* parent, std::string_view path, eng::Vector3 at) {
    auto node = eng::load<eng::PackedScene>(path)->instantiate_as<T>();
    // Placed before it enters the tree, so the node does not spend a moment at the origin. The
    // parent then owns it, and the returned pointer is a plain view.
    node->set_position(at);
    return parent->add_child(std::move(node));
}

TEST(Toucan, DropsAPuffEveryFiveEighthsToSevenEighthsOfAUnitAndNoneOnItsPath) {
    LevelWorld world;
    auto* toucan = add_scene<AI_Tucano>(world.level, AI_Tucano::SCENE_PATH, eng::Vector3(0, 0, -6));
    // Raises the off-screen allowance far beyond the test's 1.9 seconds, so the toucan is not
    // removed when it flies out of view.
    toucan->out_of_screen_count = 100.0;
    auto* path = world.level->add_new<eng::Path3D>("Path");
    path->get_curve()->add_point(eng::Vector3(-3, 1, -4));
    path->get_curve()->add_point(eng::Vector3(3, 1, -4));
    toucan->set_path3d(path);
    const auto puff_places = [&] {
        std::vector<eng::Vector3> places;
        for (eng::Node* node : world.objs->get_children())
            if (auto* puff = dynamic_cast<TucanoSmokePuff*>(node))
                places.push_back(puff->get_global_position());
        return places;
    };
    // 0.9 seconds cover 5.4 of the 6 units, so the toucan is still on the path here.
    world.step_seconds(0.9);  // 6 units at 12 × 0.5 a second: the path, and no puff on it
    EXPECT_TRUE(puff_places().empty());
    world.step_seconds(1.0);
    const std::vector<eng::Vector3> puffs = puff_places();
    // About 0.9 seconds remain after the path, at 12 units a second: 10.8 units, room for more
    // than eight gaps even at the widest spacing.
    ASSERT_GT(puffs.size(), 8u);
    for (std::size_t i = 1; i < puffs.size(); ++i) {
        const float gap = (puffs[i] - puffs[i - 1]).length();
        // The slack of 0.21 is one frame's travel, 12 / 60 = 0.2, plus a little for rounding.
        EXPECT_GE(gap, 0.625f - 0.21f) << i;  // a step of 0.2 units a frame rounds the spacing up
        EXPECT_LE(gap, 0.875f + 0.21f) << i;
    }
}

TEST(Toucan, OneSecondOffScreenOverItsWholeLifeRemovesIt) {
    LevelWorld world;
    eng::Weak<AI_Tucano> toucan =
        add_scene<AI_Tucano>(world.level, AI_Tucano::SCENE_PATH, eng::Vector3(0, 0, -80));
    // Standing still, it is on or off screen purely by where the test puts it.
    toucan->speed = 0.0f;
    int left = 0;
    toucan->left_screen.connect([&] { ++left; });
    world.step_seconds(0.5);
    toucan->set_position(eng::Vector3(0, 1, 0));
    world.step_seconds(1.0);
    ASSERT_TRUE(toucan.get()) << "on screen the count rests";
    toucan->set_position(eng::Vector3(0, 1, -80));
    // 0.5 + 0.45 = 0.95 seconds off screen so far; the next 0.15 make 1.10 and pass the limit. Had
    // the second on screen reset the count, the toucan would still be there at the end.
    world.step_seconds(0.45);
    ASSERT_TRUE(toucan.get());
    world.step_seconds(0.15);
    EXPECT_EQ(toucan.get(), nullptr);
    EXPECT_EQ(left, 1);
}

TEST(ToucanHead, WithoutFingersItSwingsFifteenDegreesEachSideEveryPointFourFiveSeconds) {
    LevelWorld world;
    auto* graphic = add_scene<Graphic_Tucano>(world.level, Graphic_Tucano::SCENE_PATH, eng::Vector3());
    const float side = eng::deg_to_rad(15.0f);
    world.tree.step_frames(20);  // the first swing reaches its side within 1/24 s
    // The side of the first swing is left open, so the later angles are compared with this one and
    // not with a fixed sign.
    const float first = graphic->get_head_angle();
    EXPECT_NEAR(std::abs(first), side, 1e-4f);
    // 27 frames are 0.45 seconds, one swing, so each reading falls at the same point of its swing,
    // with the head at rest.
    world.tree.step_frames(27);
    EXPECT_NEAR(graphic->get_head_angle(), -first, 1e-4f);
    world.tree.step_frames(27);
    EXPECT_NEAR(graphic->get_head_angle(), first, 1e-4f);
}

TEST(ChallengeToucan, AHitOfOnePointAtFivePushesItBackOneAndPushesStopAtMinusFour) {
    LevelWorld world;
    auto* toucan =
        add_scene<AI_Tucano_Challenge>(world.level, AI_Tucano_Challenge::SCENE_PATH, eng::Vector3(0, 0, -3));
    world.tree.step_frames(2);
    toucan->start_challenge();
    toucan->set_distance(5.0f);
    toucan->set_accel_time(0.5f);
    toucan->on_hit(std::make_shared<Health::DamageData>(1.0f));
    EXPECT_FLOAT_EQ(toucan->get_distance(), 4.0f);
    EXPECT_FLOAT_EQ(toucan->get_accel_time(), 0.4f);
    // Thirty points of damage in a row, enough to run into the lower stop.
    for (int i = 0; i < 10; ++i) toucan->on_hit(std::make_shared<Health::DamageData>(3.0f));
    world.tree.step_frames(1);
    EXPECT_NEAR(toucan->get_distance(), -4.0f, 1e-4f);
}

TEST(ChallengeToucan, PastTheLosingDistanceItIsLostOnceAndSpeedsUpOnce) {
    LevelWorld world;
    auto* toucan =
        add_scene<AI_Tucano_Challenge>(world.level, AI_Tucano_Challenge::SCENE_PATH, eng::Vector3(0, 0, -3));
    int lost = 0;
    toucan->lost.connect([&] { ++lost; });
    world.tree.step_frames(2);
    toucan->start_challenge();
    toucan->set_distance(9.4f);
    // Sixty frames run, so a signal or a speed-up repeated on each frame past the limit would show
    // in the two numbers below.
    world.step_seconds(1.0);
    EXPECT_EQ(lost, 1);
    EXPECT_FLOAT_EQ(toucan->pos_increase_ps_base, 10.5f);
    EXPECT_TRUE(toucan->is_in_challenge());
}

struct PuffCase {
    float sensitivity;
    bool moves;
};

TEST(SmokePuff, MovesTowardAFingerOnlyWithSomeSensitivity) {
    for (const PuffCase c : {PuffCase{0.0f, false}, PuffCase{5.0f, true}}) {
        // A new world for each case, so the finger and puff of the first do not act on the second.
        FingerWorld world;
        auto puff =
            eng::load<eng::PackedScene>(TucanoSmokePuff::SCENE_PATH)->instantiate_as<TucanoSmokePuff>();
        puff->sensivity_acceleration = c.sensitivity;
        puff->time_to_accelerate = 0.0;
        // Otherwise the finger could wipe the puff away before its movement is measured.
        puff->dissipate_when_touched = false;
        TucanoSmokePuff* placed = world.tree.get_root()->add_child(std::move(puff));
        world.press(0, eng::Vector3(3, 0, 0));
        world.step(60);
        EXPECT_EQ(placed->get_position().x > 0.01f, c.moves) << c.sensitivity;
    }
}

TEST(SmokePuff, AFingerWipesItAndItGoesAQuarterSecondLater) {
    FingerWorld world;
    eng::Weak<TucanoSmokePuff> puff = world.tree.get_root()->add_child(
        eng::load<eng::PackedScene>(TucanoSmokePuff::SCENE_PATH)->instantiate_as<TucanoSmokePuff>());
    world.step(40);
    world.press(0, eng::Vector3(0, 0, 0));
    world.step(2);
    ASSERT_TRUE(puff.get());
    EXPECT_TRUE(puff->is_quitting());
    // With the two frames before, 22 frames or 0.37 seconds have passed since the press, well over
    // the quarter second.
    world.step(20);
    EXPECT_EQ(puff.get(), nullptr);
}

}  // namespace
