/*
 * Steps a ring for one simulated second and checks that its turning rates per frame and per
 * physics step add up in an element's offset.
 */
#include "game/systems/utils/children_in_circle_moving.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

TEST(ChildrenInCircleMoving, TurnsByItsFrameRateAndItsPhysicsRate) {
    const struct {
        float per_frame, per_physics, degrees_after_a_second;
    } cases[] = {{90.0f, 0.0f, 90.0f}, {0.0f, 45.0f, 45.0f}, {30.0f, 30.0f, 60.0f}, {0.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        eng::SceneTree tree;
        auto* ring = tree.get_root()->add_new<ChildrenInCircleMoving>();
        ring->velocity_degrees = c.per_frame;
        ring->velocity_physics_degrees = c.per_physics;
        ring->add_element(std::make_unique<eng::Node3D>(), 0.0f);
        tree.step_frames(60);
        // The offset is kept in radians, hence the conversion. Rates of 30 and 30 give 60 degrees
        // after 60 frames.
        EXPECT_NEAR(eng::rad_to_deg(ring->elements.at(0).offset), c.degrees_after_a_second, 0.01f)
            << c.per_frame << " " << c.per_physics;
    }
}

}  // namespace
