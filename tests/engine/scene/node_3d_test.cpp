/*
 * Checks how a 3D node's local transform, its parent chain and its cached global transform stay in
 * agreement through moves, reparenting, copying and hiding. The nodes are placed at small whole
 * numbers, so the expected positions can be worked out by hand.
 */
#include "engine/scene/node_3d.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/math_funcs.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(Node3D, GlobalTransformFollowsTheParentsAndStopsAtTopLevel) {
    SceneTree tree;
    auto* parent = tree.get_root()->add_new<Node3D>();
    auto* child = parent->add_new<Node3D>();
    parent->set_position(Vector3(1, 0, 0));
    parent->set_rotation(Vector3(0, PI / 2, 0));
    child->set_position(Vector3(0, 0, -1));
    // The quarter turn about y takes the child's (0, 0, -1) to (-1, 0, 0), and the parent's (1, 0,
    // 0) brings it to the origin.
    EXPECT_TRUE(child->get_global_position().is_equal_approx(Vector3(0, 0, 0)));
    parent->set_position(Vector3(2, 0, 0));  // a later change reaches the cached child
    EXPECT_TRUE(child->get_global_position().is_equal_approx(Vector3(1, 0, 0)));
    child->set_as_top_level(true);
    // Going top level keeps the place the child had; from then on the parent's moves no longer
    // reach it.
    EXPECT_TRUE(child->get_global_position().is_equal_approx(Vector3(1, 0, 0)));
    parent->set_position(Vector3(5, 0, 0));
    EXPECT_TRUE(child->get_global_position().is_equal_approx(Vector3(1, 0, 0)));
}

TEST(Node3D, ReparentKeepsTheGlobalTransform) {
    SceneTree tree;
    auto* a = tree.get_root()->add_new<Node3D>();
    auto* b = tree.get_root()->add_new<Node3D>();
    a->set_position(Vector3(3, 0, 0));
    b->set_position(Vector3(0, 5, 0));
    b->set_scale(Vector3(2, 2, 2));
    auto* moving = a->add_new<Node3D>();
    moving->set_position(Vector3(1, 1, 1));
    Vector3 before = moving->get_global_position();
    // Kept at (4, 1, 1), the node gets the local position (2, -2, 0.5) under b, which is scaled by
    // 2. The later move with false keeps that local position, so under a it lands at (5, -2, 0.5).
    moving->reparent(b);
    EXPECT_TRUE(moving->get_global_position().is_equal_approx(before));
    moving->reparent(a, false);
    EXPECT_FALSE(moving->get_global_position().is_equal_approx(before));
}

TEST(Node3D, ItsThreeDParentFollowsEveryMove) {
    SceneTree tree;
    auto* a = tree.get_root()->add_new<Node3D>();
    a->set_position(Vector3(3, 0, 0));
    Node* plain = tree.get_root()->add_new<Node>();
    auto* moving = a->add_new<Node3D>();
    moving->set_position(Vector3(1, 0, 0));
    EXPECT_EQ(moving->get_parent_node_3d(), a);
    EXPECT_TRUE(moving->get_global_position().is_equal_approx(Vector3(4, 0, 0)));

    // The copied child must point at the copied parent and not at a, so the link cannot simply be
    // copied like a field.
    std::unique_ptr<Node> copy_of_a = a->duplicate();
    auto* copied = dynamic_cast<Node3D*>(copy_of_a->get_child(0));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->get_parent_node_3d(), copy_of_a.get());

    // A plain Node ends the chain of 3D parents, so the unchanged local position (1, 0, 0) becomes
    // the global one.
    moving->reparent(plain, false);
    EXPECT_EQ(moving->get_parent_node_3d(), nullptr);
    EXPECT_TRUE(moving->get_global_position().is_equal_approx(Vector3(1, 0, 0)));
    std::unique_ptr<Node> loose = moving->detach();
    EXPECT_EQ(static_cast<Node3D*>(loose.get())->get_parent_node_3d(), nullptr);
}

TEST(Node3D, RotationAndScaleRoundTripThroughTheirProperties) {
    Node3D n;
    n.set_rotation_degrees(Vector3(10, 20, 30));
    n.set_scale(Vector3(1, 2, 3));
    EXPECT_TRUE(n.get_rotation_degrees().is_equal_approx(Vector3(10, 20, 30)));
    EXPECT_TRUE(n.get_scale().is_equal_approx(Vector3(1, 2, 3)));
    // The matrix holds rotation and scale mixed; writing it back must give the same angles despite
    // the uneven scale.
    n.set_transform(n.get_transform());
    EXPECT_TRUE(n.get_rotation_degrees().is_equal_approx(Vector3(10, 20, 30)));
}

TEST(Node3D, LookAtPointsMinusZAtTheTarget) {
    SceneTree tree;
    auto* n = tree.get_root()->add_new<Node3D>();
    n->look_at_from_position(Vector3(0, 0, 5), Vector3(0, 0, 0));
    Vector3 forward = -n->get_global_basis().z_axis();
    EXPECT_TRUE(forward.is_equal_approx(Vector3(0, 0, -1)));
    n->look_at(Vector3(5, 0, 5));
    EXPECT_TRUE((-n->get_global_basis().z_axis()).is_equal_approx(Vector3(1, 0, 0)));
}

TEST(Node3D, VisibilityInTreeNeedsEveryNode3DAboveVisible) {
    SceneTree tree;
    auto* a = tree.get_root()->add_new<Node3D>();
    auto* b = a->add_new<Node3D>();
    EXPECT_TRUE(b->is_visible_in_tree());
    a->hide();
    EXPECT_FALSE(b->is_visible_in_tree());
    // Its own flag stays set; only the answer that takes the ancestors into account changes.
    EXPECT_TRUE(b->is_visible());
}

namespace {
struct MoveCounter : Node3D {
    int changes = 0;
    void _global_transform_changed() override { ++changes; }
};
}  // namespace

TEST(Node3D, HearsOfMovesOfItsAncestorsOncePerFreshTransform) {
    SceneTree tree;
    auto* parent = tree.get_root()->add_new<Node3D>();
    auto* child = parent->add_new<MoveCounter>();
    // Reading makes the cached transform fresh again, and only a fresh one sends a notice when it
    // goes stale.
    child->get_global_transform();
    parent->set_position(Vector3(1, 0, 0));
    parent->set_position(Vector3(2, 0, 0));  // nothing read in between: one change is enough
    EXPECT_EQ(child->changes, 1);
    child->get_global_transform();
    child->set_rotation(Vector3(0, 1, 0));
    // The node's own rotation counts just like an ancestor's move.
    EXPECT_EQ(child->changes, 2);
}
