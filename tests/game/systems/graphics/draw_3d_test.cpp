/*
 * Checks two drawing helpers that add mesh nodes under a given parent: a line, which can remove
 * itself after a lifetime, and a capsule stretched between two points. Frames are stepped to reach
 * the lifetime's end, and the log is captured to check what the helpers write.
 */
#include "game/systems/graphics/draw_3d.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

using namespace eng;

TEST(Draw3D, ALineStaysWithoutALifetimeAndOtherwiseGoesAfterItsMilliseconds) {
    LogCapture log;
    SceneTree tree;
    Node3D* parent = tree.get_root()->add_new<Node3D>();
    MeshInstance3D* kept = Draw3D::line(parent, Vector3(0, 0, 0), Vector3(1, 2, 3));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->get_parent(), parent);
    EXPECT_EQ(kept->get_cast_shadows_setting(), GeometryInstance3D::ShadowCasting::Off);
    // With a lifetime the call returns null although the line is added as the second child, so the
    // caller gets no pointer to a node that will go by itself.
    EXPECT_EQ(Draw3D::line(parent, Vector3(0, 0, 0), Vector3(0, 1, 0), Color::RED, 500), nullptr);
    EXPECT_EQ(parent->get_child_count(), 2);
    tree.step_frames(24);  // 0.4 s
    EXPECT_EQ(parent->get_child_count(), 2);
    tree.step_frames(9);  // 0.55 s
    EXPECT_EQ(parent->get_child_count(), 1);
    EXPECT_EQ(parent->get_child(0), kept);
    EXPECT_TRUE(log.problems.empty());
}

TEST(Draw3D, ACapsuleLineLiesAlongItsSegmentAndLogsItsMove) {
    struct Case {
        Vector3 from, to;
    };
    // The cases are a segment along z, a slanted one, and one straight down, opposite to the
    // capsule's own axis, where a rotation from y has no unique turning axis.
    for (const Case& c : {Case{Vector3(0, 0, 0), Vector3(0, 0, 4)}, Case{Vector3(1, 2, 3), Vector3(-2, 6, 3)},
                          Case{Vector3(0, 3, 0), Vector3(0, -1, 0)}}) {
        LogCapture log;
        SceneTree tree;
        Node3D* parent = tree.get_root()->add_new<Node3D>();
        MeshInstance3D* capsule =
            Draw3D::make_capsule_line(parent, c.from, c.to, std::make_shared<StandardMaterial3D>(), 0.3f);
        EXPECT_EQ(capsule->get_name(), "capsule_made");
        EXPECT_EQ(capsule->get_parent(), parent);
        // The slanted segment differs by (-3, 4, 0), so its length is 5 and the local ends lie at
        // y = -2.5 and y = 2.5.
        const float half = c.from.distance_to(c.to) / 2;
        const Transform3D t = capsule->get_transform();
        // The capsule's axis is its y axis.
        EXPECT_TRUE(t.xform(Vector3(0, -half, 0)).is_equal_approx(c.from));
        EXPECT_TRUE(t.xform(Vector3(0, half, 0)).is_equal_approx(c.to));
        ASSERT_EQ(log.lines.size(), 2u);
        // rfind from position 0 can match only at the start of the line, so this fixes the prefix
        // and the order of the two lines and leaves the rest open.
        EXPECT_EQ(log.lines[0].rfind("brefore ", 0), 0u);
        EXPECT_EQ(log.lines[1].rfind("after ", 0), 0u);
    }
}
