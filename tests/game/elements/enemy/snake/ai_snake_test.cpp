/*
 * Builds a snake from its scene and checks how its parts are spaced along the path, how damage is
 * counted, and how a death travels down the body. The chain holds the head at place 0 and six
 * segments at places 1 to 6, and the tests reach a segment through its place. Segments are freed
 * while the frames run, so the tests on their deaths hold weak references.
 */
#include "game/elements/enemy/snake/ai_snake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/snake/snake_segment.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/object_pool.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// A snake of six segments in a level with no camera: nothing is ever on screen.
struct SnakeTest : testing::Test, ShotFixture {
    ~SnakeTest() { ObjectPool::clear_all(); }

    AI_Snake* add_snake(float forward_velocity = 8.0f, float amplitude = 4.0f) {
        auto snake = eng::load<eng::PackedScene>(AI_Snake::SCENE_PATH)->instantiate_as<AI_Snake>();
        snake->forward_velocity = forward_velocity;
        snake->amplitude = amplitude;
        AI_Snake* placed = elements->add_child(std::move(snake));
        // Gives the chain a few frames to form before a test reads it.
        step(3);
        return placed;
    }
    static SnakeSegment* segment(const AI_Snake* snake, int place) {
        // The result is null once the segment is gone, while a place outside the chain throws.
        return dynamic_cast<SnakeSegment*>(snake->get_chain().at(std::size_t(place)).instance.get());
    }
};

TEST_F(SnakeTest, TheDefaultPathSpacesItsPartsByTwiceTheRootOfThirtyTwo) {
    AI_Snake* snake = add_snake();
    EXPECT_NEAR(snake->get_spacing_unit(), 2.0f * std::sqrt(32.0f), 1e-4f);
    ASSERT_EQ(snake->get_chain().size(), 7u);
    const auto& chain = snake->get_chain();
    // Each part follows the same path a fixed parameter behind the one before.
    EXPECT_NEAR(chain[0].count - chain[1].count, 1.45f / 11.3137f, 1e-4f);
    EXPECT_NEAR(chain[1].count - chain[2].count, 1.0f / 11.3137f, 1e-4f);
    EXPECT_EQ(segment(snake, 1)->get_name().rfind("Instance_0_", 0), 0u);
}

TEST_F(SnakeTest, APathThatDoesNotMoveIsAnErrorAndSpacesByOne) {
    // Must exist before the snake is added, since the error is logged while the snake sets itself
    // up.
    LogCapture log;
    AI_Snake* snake = add_snake(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(snake->get_spacing_unit(), 1.0f);
    EXPECT_FALSE(log.problems.empty());
}

TEST_F(SnakeTest, TheBrokenFractionCountsTheHeadAndEveryEntry) {
    AI_Snake* snake = add_snake();
    // The head counts as broken from the start: 1 of 7 with six whole segments, 7 of 7 once those
    // are dead.
    EXPECT_FLOAT_EQ(snake->get_broken_fraction(), 1.0f / 7.0f);
    for (int place = 1; place <= 6; ++place)
        Health::FindHealth(segment(snake, place), false, true)->damage_kill();
    step(1);
    EXPECT_FLOAT_EQ(snake->get_broken_fraction(), 1.0f);
    EXPECT_GT(snake->added_vel_escape, 0.0f);
}

TEST_F(SnakeTest, AMiddleSegmentsSecondDeathBlowsUpOnlyThoseBehindItTheFirstAfterPointOneTwoSeconds) {
    AI_Snake* snake = add_snake();
    eng::Weak<SnakeSegment> front = segment(snake, 2);
    eng::Weak<SnakeSegment> middle = segment(snake, 3);
    eng::Weak<SnakeSegment> behind = segment(snake, 4);
    eng::Weak<SnakeSegment> last = segment(snake, 6);
    middle->kill();
    step(31);
    EXPECT_EQ(middle.get(), nullptr);
    ASSERT_TRUE(behind.get());
    step(5);
    ASSERT_TRUE(behind.get());
    // The middle segment is gone by frame 31, and 0.12 seconds are 7.2 frames: place 4 still
    // stands at frame 36 and is gone at 39, while place 6 waits its turn.
    step(3);
    EXPECT_EQ(behind.get(), nullptr);
    EXPECT_TRUE(last.get());
    step(30);
    EXPECT_EQ(last.get(), nullptr);
    EXPECT_TRUE(front.get()) << "the segments in front keep moving";
    // Places 1 and 2 remain; the count leaves out the head.
    EXPECT_EQ(snake->get_body_count(), 2);
}

TEST_F(SnakeTest, ASegmentThatNeverCameOnScreenStays) {
    AI_Snake* snake = add_snake();
    step(180);
    EXPECT_EQ(snake->get_body_count(), 6);
    EXPECT_FALSE(segment(snake, 6)->has_entered_screen());
}

}  // namespace
