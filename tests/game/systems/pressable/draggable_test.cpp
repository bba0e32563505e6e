/*
 * Drives a Draggable with simulated fingers and direct `walk` calls, then reads back its position.
 * The fixture puts a stone from the packed scene into the tree; a test presses, drags or lifts and
 * then steps the world so that the stone can react.
 */
#include "game/systems/pressable/draggable.h"

#include <gtest/gtest.h>

#include "engine/physics/static_body_3d.h"
#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr std::uint32_t WALL_LAYER = 1u << 2;
constexpr std::uint32_t BLOCKER_LAYER = 1u << 3;

struct DraggableTest : testing::Test, FingerWorld {
    LogCapture log;
    // `log` is declared first, so it exists before the stone is made and enters the tree, which
    // then owns it.
    Draggable* stone = tree.get_root()->add_child(
        eng::load<eng::PackedScene>(Draggable::SCENE_PATH)->instantiate_as<Draggable>());

    // A box on `layer` whose face nearest the origin is at x = `face_x`.
    void add_wall(float face_x, std::uint32_t layer = WALL_LAYER) {
        auto* wall = tree.get_root()->add_new<eng::StaticBody3D>("Wall");
        wall->set_collision_layer(layer);
        // The box is 1 wide and centred on its position: face_x = 1.2 puts the centre at 1.7 and
        // the wall from 1.2 to 2.2.
        wall->set_position(eng::Vector3(face_x + 0.5f, 0.5f, 0));
        wall->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1, 2, 20)));
        step();
    }
    eng::Vector3 flat_pos() const {
        eng::Vector3 p = stone->get_pos();
        p.y = 0;
        return p;
    }
};

TEST_F(DraggableTest, AStillFingerPullsTheStoneUnderItAtSixTimesItsOffsetPerSecond) {
    press(0, eng::Vector3(0.6f, 0, 0));
    step();
    ASSERT_TRUE(stone->is_pressed());
    step();
    // The first step only takes the press; the second moves 0.6 * 6 / 60 = 0.06, a tenth of the
    // offset. After 120 more, 0.6 * 0.9^121 is left, far below 1e-3.
    EXPECT_NEAR(stone->get_pos().x, 0.6f * 6 * FRAME, 1e-4);
    step(120);
    EXPECT_NEAR(stone->get_pos().x, 0.6f, 1e-3);
    EXPECT_FLOAT_EQ(stone->get_pos().y, 0.5f) << "it never climbs or sinks";
    EXPECT_NEAR(stone->get_node<eng::Node3D>("WalkTogether")->get_global_position().x, stone->get_pos().x,
                1e-5);
}

TEST_F(DraggableTest, AFlickGlidesOnAtFourTenthsOfItsVelocitySlowingByFivePerSecondSquared) {
    press(0, eng::Vector3());
    step();
    for (int i = 1; i <= 6; ++i) {
        drag(0, eng::Vector3(0.1f * float(i), 0, 0));
        step();
    }
    lift(0);
    const eng::Vector3 velocity = stone->get_drag_velocity();
    ASSERT_GT(velocity.x, 3.0f);
    const eng::Vector3 before = flat_pos();
    step();
    // The step moves by the old velocity and slows it afterwards. Slowing first would shorten the
    // move by about 0.00056, more than the tolerance.
    EXPECT_NEAR(flat_pos().x - before.x, velocity.x * 0.4f * FRAME, 1e-4);
    EXPECT_NEAR(stone->get_drag_velocity().x, velocity.x - 5 * FRAME, 1e-4);
    // Two seconds take off 10 units per second, more than the 6 at which the finger moved.
    step(120);
    const eng::Vector3 resting = flat_pos();
    step();
    EXPECT_EQ(stone->get_drag_velocity(), eng::Vector3::ZERO);
    EXPECT_EQ(flat_pos(), resting);
}

TEST_F(DraggableTest, AStepIsHorizontalAndAtMostOneUnitLong) {
    stone->walk(eng::Vector3(3, 2, 4));
    // The height is dropped before the length is limited: (3, 0, 4) is 5 long and becomes (0.6, 0,
    // 0.8).
    EXPECT_TRUE(flat_pos().is_equal_approx(eng::Vector3(0.6f, 0, 0.8f)));
    EXPECT_FLOAT_EQ(stone->get_pos().y, 0.5f);
}

TEST_F(DraggableTest, AStepIntoAWallSlidesAlongIt) {
    add_wall(0.701f);
    stone->walk(eng::Vector3(0.5f, 0, 0.5f));
    EXPECT_NEAR(flat_pos().x, 0.0f, 2e-3);
    EXPECT_NEAR(flat_pos().z, 0.5f, 2e-3);
}

TEST_F(DraggableTest, AStepTheShapeCastFindsBlockedIsRefusedWhole) {
    stone->get_node<eng::ShapeCast3D>("Drag Body/ShapeCast3D")
        ->set_collision_mask(WALL_LAYER | BLOCKER_LAYER);
    add_wall(1.2f, BLOCKER_LAYER);
    // A step merely cut short at the wall would still leave the stone some way along x; staying at
    // zero shows the step is dropped.
    stone->walk(eng::Vector3(0.8f, 0, 0));
    EXPECT_EQ(flat_pos(), eng::Vector3::ZERO);
    EXPECT_EQ(log.count("shape cast hit! Denied!"), 1);
    stone->walk(eng::Vector3(-0.8f, 0, 0));
    EXPECT_TRUE(flat_pos().is_equal_approx(eng::Vector3(-0.8f, 0, 0)));
}

TEST_F(DraggableTest, AStoppedStoneIsPressedButNeverMoves) {
    stone->stopped = true;
    press(0, eng::Vector3(0.5f, 0, 0));
    step();
    EXPECT_TRUE(stone->is_pressed());
    drag(0, eng::Vector3(0.6f, 0, 0.3f));
    step(10);
    lift(0);
    step(10);
    EXPECT_EQ(flat_pos(), eng::Vector3::ZERO);
    EXPECT_FALSE(stone->is_pressed());
}

TEST_F(DraggableTest, WithoutItsBodyOrChildrenItSaysSoAndDoesNothing) {
    auto* bare = tree.get_root()->add_new<Draggable>("Bare");
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_NE(log.problems.at(0).find("Bare"), std::string::npos);
    bare->walk(eng::Vector3(1, 0, 0));
    step(2);
    EXPECT_EQ(bare->get_pos(), eng::Vector3::ZERO);
}

}  // namespace
