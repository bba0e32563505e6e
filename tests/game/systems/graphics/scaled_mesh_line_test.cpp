/*
 * Checks that a scaler node stretches another node between two targets on each tree step while
 * that node is visible. The fixture wires the line and both targets before the first step, and the
 * tests move the targets and read the line's global transform.
 */
#include "game/systems/graphics/scaled_mesh_line.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

struct ScaledMeshLineTest : ::testing::Test {
    SceneTree tree;
    Node3D* a = tree.get_root()->add_new<Node3D>("A");
    Node3D* b = tree.get_root()->add_new<Node3D>("B");
    Node3D* line = tree.get_root()->add_new<Node3D>("Line");
    ScaledMeshLine* scaler = tree.get_root()->add_new<ScaledMeshLine>();

    void SetUp() override {
        scaler->line_to_scale = line;
        scaler->set_target(a, b);
    }
};

}  // namespace

TEST_F(ScaledMeshLineTest, UnitLineSpansFromOneTargetToTheOther) {
    a->set_position(Vector3(1, 0, 0));
    b->set_position(Vector3(1, 3, 4));
    tree.step(1.0 / 60);
    const Transform3D t = line->get_global_transform();
    // The line's own ends are at z = 0.5 and z = -0.5. The targets differ by (0, 3, 4), so a
    // length of 5 is needed, centred on (1, 1.5, 2).
    EXPECT_TRUE(t.xform(Vector3(0, 0, 0.5f)).is_equal_approx(a->get_position()));
    EXPECT_TRUE(t.xform(Vector3(0, 0, -0.5f)).is_equal_approx(b->get_position()));
}

TEST_F(ScaledMeshLineTest, HiddenLineKeepsItsTransformAndCoincidingEndsStayValid) {
    b->set_position(Vector3(0, 0, -2));
    tree.step(1.0 / 60);
    const Transform3D shown = line->get_global_transform();
    line->set_visible(false);
    b->set_position(Vector3(5, 0, 0));
    tree.step(1.0 / 60);
    EXPECT_TRUE(line->get_global_transform().is_equal_approx(shown));

    line->set_visible(true);
    // With both ends in one place there is no direction and no length. A scale of zero would make
    // the determinant 0 and the basis impossible to invert, so a non-zero one is required.
    b->set_position(a->get_position());
    tree.step(1.0 / 60);
    const Transform3D t = line->get_global_transform();
    EXPECT_TRUE(t.origin.is_equal_approx(a->get_position()));
    EXPECT_TRUE(std::isfinite(t.basis.determinant()));
    EXPECT_NE(t.basis.determinant(), 0.0f);
}
