/*
 * Checks the random turn a node receives on entering the tree and the drop of its graphic from
 * above. Settings are made on the fixture's unowned node, since add_child both moves it away and
 * triggers the effects.
 */
#include "game/systems/utils/random_rotation_local.h"

#include <gtest/gtest.h>

#include "engine/math/math_funcs.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct RandomRotationLocalTest : testing::Test {
    eng::SceneTree tree;
    std::unique_ptr<RandomRotationLocal> made = std::make_unique<RandomRotationLocal>();
};

TEST_F(RandomRotationLocalTest, EveryEntryAddsATurnWithinItsRange) {
    made->_range_min = 30.0f;
    made->_range_max = 40.0f;
    RandomRotationLocal* prop = tree.get_root()->add_child(std::move(made));
    const float first = prop->get_rotation_degrees().y;
    EXPECT_GE(first, 30.0f);
    EXPECT_LE(first, 40.0f);
    // Leaving and entering again adds a second turn to the first. The sum is at most 80 degrees,
    // so the angle reads back without folding over.
    std::unique_ptr<eng::Node> out = prop->detach();
    tree.get_root()->add_child_node(std::move(out));
    const float second = prop->get_rotation_degrees().y - first;
    EXPECT_GE(second, 30.0f - 1e-3f);
    EXPECT_LE(second, 40.0f + 1e-3f);
}

TEST_F(RandomRotationLocalTest, AHiddenNodeIsNotTurned) {
    made->hide();
    RandomRotationLocal* prop = tree.get_root()->add_child(std::move(made));
    EXPECT_EQ(prop->get_rotation(), eng::Vector3());
}

TEST_F(RandomRotationLocalTest, ItsNodeDropsInFromAbove) {
    // Switches the turn off, which leaves the drop to be checked by itself.
    made->_y = false;
    made->spawn_from_y = 2.0f;
    auto* graphic = made->add_new<eng::Node3D>();
    graphic->set_position(eng::Vector3(0, 0.5f, 0));
    made->spawn_from_node = graphic;
    tree.get_root()->add_child(std::move(made));
    // Lifted on entry, before a frame is stepped: 0.5 + 2. The height set beforehand is where it
    // lands, within 16 frames.
    EXPECT_FLOAT_EQ(graphic->get_position().y, 2.5f);
    tree.step_frames(8);
    EXPECT_GT(graphic->get_position().y, 0.5f);
    EXPECT_LT(graphic->get_position().y, 2.5f);
    tree.step_frames(8);
    EXPECT_FLOAT_EQ(graphic->get_position().y, 0.5f);
}

}  // namespace
