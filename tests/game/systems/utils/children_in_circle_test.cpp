/*
 * Checks how the circle spaces nodes by angle, walks them along an arc, drops freed ones and, in
 * automatic mode, spaces its own children. The tests change offsets or children, then read the
 * result back from the elements, the signals and the nodes' positions. Angles are in radians from
 * +Z towards +X, so a point is (sin a, 0, cos a) times the radius. Walking by 0 leaves the offsets
 * as they are but still writes the positions.
 */
#include "game/systems/utils/children_in_circle.h"

#include <gtest/gtest.h>

#include "engine/math/math_funcs.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct ChildrenInCircleTest : testing::Test {
    eng::SceneTree tree;

    std::vector<float> angles(const ChildrenInCircle& circle) const {
        std::vector<float> out;
        for (const auto& e : circle.elements) out.push_back(e.offset);
        return out;
    }
};

TEST_F(ChildrenInCircleTest, EquallySpacedNodesShareTheArcAndSitOnTheCircle) {
    struct Case {
        float arc_min, arc_max;
        std::vector<float> expected;
    };
    // The step is the arc divided by the count, which leaves the upper end free: on a full turn a
    // node there would land on the first one. Three nodes from 0 to PI get a step of PI / 3, so
    // the last sits at 2 * PI / 3.
    const Case cases[] = {
        {0.0f, eng::TAU, {0.0f, eng::TAU / 3, 2 * eng::TAU / 3}},
        {0.0f, eng::PI, {0.0f, eng::PI / 3, 2 * eng::PI / 3}},
    };
    for (const Case& c : cases) {
        auto* circle = tree.get_root()->add_new<ChildrenInCircle>();
        circle->radius = 2.0f;
        std::vector<eng::Node3D*> nodes;
        for (int i = 0; i < 3; ++i) nodes.push_back(tree.get_root()->add_new<eng::Node3D>());
        int added = 0;
        circle->added_element.connect([&] { ++added; });
        circle->add_elements_equally_spaced(nodes, c.arc_min, c.arc_max);
        EXPECT_EQ(added, 3);
        ASSERT_EQ(circle->get_size(), 3);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(circle->elements[i].offset, c.expected[i], 1e-5f);
        // The nodes start as children of the root, so adding them has to move them under the
        // circle.
        EXPECT_EQ(nodes[0]->get_parent(), circle);
        circle->walk_elements(0.0f);
        EXPECT_TRUE(nodes[0]->get_position().is_equal_approx(eng::Vector3(0, 0, 2)));
    }
}

TEST_F(ChildrenInCircleTest, WalkingOnAnArcWrapsIntoIt) {
    auto* circle = tree.get_root()->add_new<ChildrenInCircle>();
    circle->walk_min_arc = 0.0f;
    circle->walk_max_arc = eng::PI;
    circle->offset_position = eng::Vector3(0, 1, 0);
    auto* node = tree.get_root()->add_new<eng::Node3D>();
    circle->add_element(node, eng::PI - 0.05f);
    // PI - 0.05 + 0.1 passes the end of the arc by 0.05, and that excess is counted again from
    // walk_min_arc.
    circle->walk_elements(0.1f);
    EXPECT_NEAR(circle->elements[0].offset, 0.05f, 1e-5f);
    EXPECT_TRUE(node->get_position().is_equal_approx(eng::Vector3(0, 1, 0) +
                                                     ChildrenInCircle::get_circle_position(1.0f, 0.05f)));
    // The last argument stretches x and z separately: x is sin(PI / 2) * 2 * 3 = 6, while z is
    // zero because cos(PI / 2) is.
    EXPECT_TRUE(ChildrenInCircle::get_circle_position(2.0f, eng::PI / 2, eng::Vector2(3, 1))
                    .is_equal_approx(eng::Vector3(6, 0, 0)));
}

TEST_F(ChildrenInCircleTest, AFreedNodeIsDroppedOnTheNextWalkOnce) {
    auto* circle = tree.get_root()->add_new<ChildrenInCircle>();
    auto* doomed = circle->add_new<eng::Node3D>("Doomed");
    circle->add_element(doomed, 0.5f);
    circle->add_element(std::make_unique<eng::Node3D>(), 1.0f);
    EXPECT_EQ(circle->elements[0].to_string(), "Doomed (offset: 0.5)");
    EXPECT_EQ(circle->get_angles_string(), "[0.5, 1]");
    int removed = 0;
    circle->removed_element.connect([&] { ++removed; });
    doomed->queue_free();
    tree.step_frames(1);
    circle->walk_elements(0.0f);
    // The second walk finds the element already gone, so the signal must not fire again.
    circle->walk_elements(0.0f);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(angles(*circle), std::vector<float>{1.0f});
}

TEST_F(ChildrenInCircleTest, AutomaticModeRespacesTheChildrenOnEveryChange) {
    auto made = std::make_unique<ChildrenInCircle>();
    made->automatically_add_children_to_circle_equally_spaced = true;
    made->walk_min_arc = 0.0f;
    made->walk_max_arc = eng::PI;
    made->add_new<eng::Node3D>();
    made->add_new<eng::Node3D>();
    ChildrenInCircle* circle = tree.get_root()->add_child(std::move(made));
    EXPECT_EQ(angles(*circle), (std::vector<float>{0.0f, eng::PI / 2}));
    EXPECT_TRUE(static_cast<eng::Node3D*>(circle->get_child(1))
                    ->get_position()
                    .is_equal_approx(eng::Vector3(1, 0, 0)));
    // Shifts the offsets by 0.3 so that the next check can tell a full respacing from a third node
    // merely being appended: the middle one must be back at exactly PI / 3.
    circle->walk_elements(0.3f);
    circle->add_new<eng::Node3D>();
    const std::vector<float> respaced = angles(*circle);
    ASSERT_EQ(respaced.size(), 3u);
    EXPECT_NEAR(respaced[1], eng::PI / 3, 1e-5f);
}

}  // namespace
