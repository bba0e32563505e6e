/*
 * Swings a node up and down by 1 about the position it was given before entering the tree, with a
 * stop in between.
 */
#include "game/systems/utils/sine_movement.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

TEST(SineMovement, MovesAroundItsRestAndHoldsWhileStopped) {
    eng::SceneTree tree;
    auto made = std::make_unique<SineMovement>();
    made->amplitude = eng::Vector3(0, 1, 0);
    made->offset = 0.25f;
    made->set_position(eng::Vector3(2, 3, 0));
    SineMovement* mover = tree.get_root()->add_child(std::move(made));
    tree.step_frames(1);
    // An offset of 0.25 starts a quarter cycle in, at the crest: 3 + 1 = 4.
    EXPECT_TRUE(mover->get_position().is_equal_approx(eng::Vector3(2, 4, 0)));
    tree.step_frames(15);
    EXPECT_TRUE(mover->get_position().is_equal_approx(eng::Vector3(2, 3, 0)));
    mover->stopped = true;
    tree.step_frames(10);
    EXPECT_TRUE(mover->get_position().is_equal_approx(eng::Vector3(2, 3, 0)));
    mover->stopped = false;
    tree.step_frames(15);
    // The 10 stopped frames did not advance the phase, so 15 more lead from 3 to the trough.
    EXPECT_TRUE(mover->get_position().is_equal_approx(eng::Vector3(2, 2, 0)));
}

}  // namespace
