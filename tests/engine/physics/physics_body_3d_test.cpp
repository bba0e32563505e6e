/*
 * Checks the single moves of a physics body: how far it gets, what it hits and how overlaps at the
 * start are treated. The fixture builds a floor and a ball for each test, and the tests call
 * move_and_collide, which moves the ball unless told only to test, or test_move, which starts from
 * a given transform and leaves the ball in place. Results are read from a KinematicCollision3D,
 * and no test steps the tree.
 */
#include "engine/physics/physics_body_3d.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

constexpr float kTol = 0.01f;

// A floor whose top is at y = 0 and a ball of radius 0.5 above it.
struct FloorScene : ::testing::Test {
    SceneTree tree;
    StaticBody3D* floor = nullptr;
    CharacterBody3D* ball = nullptr;

    void SetUp() override {
        floor = add_box(Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
        floor->set_name("floor");
        ball = tree.get_root()->add_new<CharacterBody3D>();
        ball->add_new<CollisionShape3D>(std::make_shared<SphereShape3D>(0.5f));
        ball->set_position(Vector3(0, 1, 0));
    }
    StaticBody3D* add_box(Vector3 position, Vector3 size) {
        auto* box = tree.get_root()->add_new<StaticBody3D>();
        box->add_new<CollisionShape3D>(std::make_shared<BoxShape3D>(size));
        box->set_position(position);
        return box;
    }
};

// Compares by distance rather than per component, so the total error over all three axes must stay
// under kTol.
bool near(Vector3 a, Vector3 b) {
    return a.distance_to(b) < kTol;
}

}  // namespace

TEST_F(FloorScene, ATestOnlyMoveReportsTravelRemainderAndTheFloorWithoutMoving) {
    std::optional<KinematicCollision3D> hit = ball->move_and_collide(Vector3(0, -1, 0), true);
    ASSERT_TRUE(hit);
    // The ball can fall 0.5 before touching, so a motion of 1 splits into 0.5 travelled and 0.5
    // left over; the two add up to the requested motion.
    EXPECT_TRUE(near(hit->get_travel(), Vector3(0, -0.5f, 0))) << hit->get_travel();
    EXPECT_TRUE(near(hit->get_remainder(), Vector3(0, -0.5f, 0))) << hit->get_remainder();
    ASSERT_EQ(hit->get_collision_count(), 1);
    EXPECT_EQ(hit->get_collider(), floor);
    EXPECT_TRUE(near(hit->get_normal(), Vector3(0, 1, 0))) << hit->get_normal();
    EXPECT_TRUE(near(hit->get_position(), Vector3(0, 0, 0))) << hit->get_position();
    EXPECT_EQ(ball->get_position(), Vector3(0, 1, 0));

    // Moving for real ends where the test said; a free move reports nothing and goes all the way.
    ASSERT_TRUE(ball->move_and_collide(Vector3(0, -1, 0)));
    EXPECT_TRUE(near(ball->get_position(), Vector3(0, 0.5f, 0))) << ball->get_position();
    // The ball rests on the floor here, yet moving away from a touched surface is no collision. It
    // ends at 0.5 + 2 = 2.5.
    EXPECT_FALSE(ball->move_and_collide(Vector3(0, 2, 0)));
    EXPECT_TRUE(near(ball->get_position(), Vector3(0, 2.5f, 0)));
}

TEST_F(FloorScene, StartingInsideCountsOnlyWhenRecoveryIsACollision) {
    ball->set_position(Vector3(0, 0.3f, 0));  // 0.2 into the floor
    const Transform3D at = ball->get_global_transform();
    // An empty result for test_move to fill in; the values given here are not checked.
    KinematicCollision3D result(Vector3(), Vector3(), {});
    // The sideways motion runs along the floor, so the initial overlap is the only possible
    // collision, and the last argument decides whether it counts.
    EXPECT_FALSE(ball->test_move(at, Vector3(0.1f, 0, 0), &result, 0.1f, false));
    ASSERT_TRUE(ball->test_move(at, Vector3(0.1f, 0, 0), &result, 0.1f, true));
    EXPECT_EQ(result.get_collider(), floor);
    // The requested motion has no y part, so this travel can come only from the push out of the
    // floor, which is included in it.
    EXPECT_GT(result.get_travel().y, 0.1f);  // pushed up, out of the floor
    EXPECT_EQ(ball->get_position(), Vector3(0, 0.3f, 0));
}

TEST_F(FloorScene, ContactsWithinTheMarginComeClosestFirstUpToTheLimit) {
    // The wall's near face is at 1.05 - 0.5 = 0.55 and the ball's side at 0.5, so the gap lies
    // within the margin of 0.1 passed below.
    auto* wall = add_box(Vector3(1.05f, 1, 0), Vector3(1, 2, 2));  // 0.05 to the ball's right
    ball->set_position(Vector3(0, 0.55f, 0));
    const Transform3D at = ball->get_global_transform();
    KinematicCollision3D result(Vector3(), Vector3(), {});
    // The ball drops 0.05 onto the floor. The floor is then at distance 0 and the wall still at
    // 0.05, which puts the floor first although the motion never heads for the wall.
    ASSERT_TRUE(ball->test_move(at, Vector3(0, -1, 0), &result, 0.1f, true, 2));
    ASSERT_EQ(result.get_collision_count(), 2);
    EXPECT_EQ(result.get_collider(0), floor);
    EXPECT_EQ(result.get_collider(1), wall);
    EXPECT_TRUE(near(result.get_normal(1), Vector3(-1, 0, 0))) << result.get_normal(1);
    // With a limit of one, the closest contact is kept and the wall is dropped.
    ASSERT_TRUE(ball->test_move(at, Vector3(0, -1, 0), &result, 0.1f, true, 1));
    EXPECT_EQ(result.get_collision_count(), 1);
    EXPECT_EQ(result.get_collider(5), nullptr);  // an error, not a crash
}

TEST_F(FloorScene, OnlyBodiesOnTheMaskStopAMove) {
    auto* area = tree.get_root()->add_new<Area3D>();
    area->add_new<CollisionShape3D>(std::make_shared<BoxShape3D>(Vector3(4, 0.2f, 4)));
    // The area spans y = 0.1 to 0.3, right in the ball's path, but areas do not block moves.
    area->set_position(Vector3(0, 0.2f, 0));
    // Takes the floor off the ball's default mask, so the ball falls through until 0b10 is added
    // to the mask below.
    floor->set_collision_layer(0b10);
    EXPECT_FALSE(ball->move_and_collide(Vector3(0, -1, 0), true));
    ball->set_collision_mask(0b11);
    EXPECT_TRUE(ball->move_and_collide(Vector3(0, -1, 0), true));
}

TEST_F(FloorScene, TestMoveStartsWhereItIsTold) {
    Transform3D high = ball->get_global_transform();
    // From y = 5 a drop of 1 leaves the ball far above the floor, although the real ball at y = 1
    // would hit it with the same motion.
    high.origin = Vector3(0, 5, 0);
    EXPECT_FALSE(ball->test_move(high, Vector3(0, -1, 0)));
    // The floor reaches only to x = 5, so even a drop of 5 meets nothing here.
    high.origin = Vector3(20, 1, 0);  // beside the floor
    EXPECT_FALSE(ball->test_move(high, Vector3(0, -5, 0)));
    EXPECT_TRUE(ball->test_move(ball->get_global_transform(), Vector3(0, -1, 0)));
}
