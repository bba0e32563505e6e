/*
 * Puts a follower on a straight path and checks where it stands, which way it faces, what happens
 * to progress past either end, and how it reacts to an edited curve. Progress set on the follower
 * shows in its position at once, while the edited curve is given one tree step before the position
 * is read.
 */
#include "engine/anim/path_follow_3d.h"

#include <gtest/gtest.h>

#include "engine/anim/path_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// A straight path of length 10 along +X, placed at z = 1, with a follower.
struct Fixture {
    SceneTree tree;
    Path3D* path = tree.get_root()->add_new<Path3D>();
    PathFollow3D* follower = path->add_new<PathFollow3D>();

    Fixture() {
        path->set_position(Vector3(0, 0, 1));
        path->get_curve()->add_point(Vector3(0, 0, 0));
        path->get_curve()->add_point(Vector3(10, 0, 0));
    }
};

}  // namespace

TEST(PathFollow3D, StandsAtItsRatioFacingAlongThePath) {
    Fixture f;
    f.follower->set_progress_ratio(0.25f);
    EXPECT_NEAR(f.follower->get_progress(), 2.5f, 1e-4);
    EXPECT_NEAR(f.follower->get_global_position().distance_to(Vector3(2.5f, 0, 1)), 0, 1e-4);
    // Forward is the negative Z column, so a dot product near 1 with +X means it looks along the
    // path.
    EXPECT_GT((-f.follower->get_global_basis().get_column(2)).dot(Vector3(1, 0, 0)), 0.9999f);
    f.follower->set_rotation_mode(PathFollow3D::RotationMode::None);
    // Clears the turn left by following, so a rotation found later could only come from
    // set_progress.
    f.follower->set_rotation(Vector3());
    f.follower->set_progress(5);
    EXPECT_EQ(f.follower->get_rotation(), Vector3());
    EXPECT_NEAR(f.follower->get_position().x, 5, 1e-4);
}

TEST(PathFollow3D, LoopWrapsProgressAndOtherwiseItIsClamped) {
    struct Case {
        bool loop;
        float progress;
        float expected;
    };
    // On a length of 10, looping wraps 12 to 2 and -1 to 9, while clamping gives 10 and 0.
    const Case cases[] = {{true, 12, 2}, {true, -1, 9}, {false, 12, 10}, {false, -1, 0}};
    for (const Case& c : cases) {
        Fixture f;
        f.follower->set_loop(c.loop);
        f.follower->set_progress(c.progress);
        EXPECT_NEAR(f.follower->get_progress(), c.expected, 1e-4) << c.loop << " " << c.progress;
    }
}

TEST(PathFollow3D, FollowsTheCurveWhenItsPointsMove) {
    Fixture f;
    f.follower->set_progress(5);
    f.path->get_curve()->set_point_position(0, Vector3(0, 2, 0));
    f.path->get_curve()->set_point_position(1, Vector3(10, 2, 0));
    f.tree.step(1.0 / 60);
    EXPECT_NEAR(f.follower->get_position().y, 2, 1e-4);
}
