/*
 * Checks that a road moves elements along its curve, measured from an origin given for each
 * element rather than from the road's own position. An element is added, frames are stepped, and
 * its position or the road's record of it is read back.
 */
#include "game/systems/general_ai/path_road.h"

#include <gtest/gtest.h>

#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct PathRoadTest : testing::Test {
    PathRoadTest() {
        road = tree.get_root()->add_new<PathRoad>("Road");
        road->cubic = false;
        road->get_curve()->add_point(eng::Vector3(0, 0, 0));
        road->get_curve()->add_point(eng::Vector3(0, 0, 10));
        // The road's own transform plays no part.
        road->set_position(eng::Vector3(100, 0, 0));
    }
    eng::SceneTree tree;
    PathRoad* road = nullptr;
};

TEST_F(PathRoadTest, CarriesAnElementFromItsOriginAndStopsBeforeTheEnd) {
    auto* elem = tree.get_root()->add_new<eng::Node3D>("Elem");
    eng::Node3D* added = nullptr;
    road->added_element.connect([&added](eng::Node3D* e) { added = e; });
    const eng::Transform3D origin(eng::Basis(), eng::Vector3(5, 0, 0));
    // Travels at 4 units/s and halts 2 units before the end, so on this road of 10 it rests at z =
    // 8.
    road->add_element(elem, origin, 4.0f, 2.0f);
    EXPECT_EQ(added, elem);
    EXPECT_TRUE(elem->get_global_position().is_equal_approx(eng::Vector3(5, 0, 0)));
    tree.step_frames(61);  // one physics step behind its count
    EXPECT_NEAR(elem->get_global_position().z, 4.0f, 1e-3f);
    tree.step_frames(240);
    EXPECT_NEAR(elem->get_global_position().z, 8.0f, 1e-3f);
    EXPECT_NEAR(elem->get_global_position().x, 5.0f, 1e-3f);
    // Crossing time is for the full length: 10 / 4 = 2.5 s.
    EXPECT_FLOAT_EQ(road->get_time_to_cross(4.0f), 2.5f);
}

TEST_F(PathRoadTest, AnElementThatLeavesIsForgottenAtTheEndOfTheFrame) {
    auto* elem = tree.get_root()->add_new<eng::Node3D>("Elem");
    road->add_element(elem, eng::Transform3D());
    tree.step_frames(1);
    // Holding the removed element keeps it alive, so its pointer is still good for the lookups
    // below. The record outlasts the removal itself and goes with the next frame.
    std::unique_ptr<eng::Node> out = tree.get_root()->remove_child(elem);
    ASSERT_NE(road->get_data(elem), nullptr);
    tree.step_frames(1);
    EXPECT_EQ(road->get_data(elem), nullptr);
}

}  // namespace
