/*
 * Checks the mapping between screen pixels and world points, the frustum tests, and which camera a
 * viewport uses. The parameterised tests run the same body for each projection setup, going from
 * pixel to world and back, or from world to pixel and along a ray to the ground. The remaining
 * tests use fixed cameras with results that can be worked out by hand.
 */
#include "engine/render/camera_3d.h"

#include <gtest/gtest.h>

#include "engine/math/plane.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// One projection setup. The name also becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct CameraCase {
    const char* name;
    Camera3D::ProjectionType projection;
    Camera3D::KeepAspect keep;
};

class CameraProjection : public ::testing::TestWithParam<CameraCase> {};

// Fixes the viewport at 640 by 360, so the screen centre is (320, 180) in every test that uses
// this helper.
Camera3D* add_camera(SceneTree& tree, Vector3 at, Vector3 target) {
    tree.get_root()->set_size(Vector2i(640, 360));
    auto* camera = tree.get_root()->add_new<Camera3D>();
    camera->look_at_from_position(at, target);
    return camera;
}

}  // namespace

TEST_P(CameraProjection, ProjectPositionAndUnprojectRoundTrip) {
    SceneTree tree;
    Camera3D* camera = add_camera(tree, Vector3(1, 4, 6), Vector3(0, 0, 0));
    camera->set_projection(GetParam().projection);
    camera->set_keep_aspect(GetParam().keep);
    // Size and frustum offset are set in every case, so one body can serve all projections. The
    // offset makes the frustum case lopsided, which a mix-up of signs would not survive.
    camera->set_size(5.0f);
    camera->set_frustum_offset(Vector2(0.3f, -0.2f));
    for (Vector2 screen : {Vector2(320, 180), Vector2(0, 0), Vector2(600, 20), Vector2(17.5f, 340)}) {
        for (float depth : {0.5f, 3.0f, 40.0f}) {
            const Vector3 world = camera->project_position(screen, depth);
            const Vector2 back = camera->unproject_position(world);
            EXPECT_NEAR(back.x, screen.x, 0.05f) << GetParam().name << " depth " << depth;
            EXPECT_NEAR(back.y, screen.y, 0.05f) << GetParam().name << " depth " << depth;
            const Vector3 local = camera->to_local(world);
            // Depth is measured along the camera's forward axis, -Z, not along the ray through the
            // pixel. The tolerance grows with the depth, as float error does.
            EXPECT_NEAR(-local.z, depth, 1e-3f * depth) << GetParam().name;
        }
    }
}

TEST_P(CameraProjection, RayThroughAPixelMeetsTheGroundWhereThatPixelShowsIt) {
    SceneTree tree;
    Camera3D* camera = add_camera(tree, Vector3(2, 10, 8), Vector3(0, 0, 0));
    camera->set_projection(GetParam().projection);
    camera->set_keep_aspect(GetParam().keep);
    camera->set_size(12.0f);
    // The plane y = 0. The targets below all lie on it, so each ray has to come back to its own
    // target.
    const Plane ground(Vector3::UP, 0.0f);
    for (Vector3 target : {Vector3(0, 0, 0), Vector3(3, 0, -2), Vector3(-4, 0, 1)}) {
        const Vector2 pixel = camera->unproject_position(target);
        if (target == Vector3(0, 0, 0)) {
            // The point looked at shows at the centre.
            EXPECT_NEAR(pixel.x, 320.0f, 1e-2f) << GetParam().name;
            EXPECT_NEAR(pixel.y, 180.0f, 1e-2f) << GetParam().name;
        }
        // Origin and direction must come from the same pixel. In an orthogonal view the origin
        // moves with the pixel and the direction is constant, while in a perspective view the
        // direction carries the difference.
        const auto hit =
            ground.intersects_ray(camera->project_ray_origin(pixel), camera->project_ray_normal(pixel));
        ASSERT_TRUE(hit.has_value()) << GetParam().name;
        EXPECT_NEAR(hit->x, target.x, 1e-3f) << GetParam().name;
        EXPECT_NEAR(hit->z, target.z, 1e-3f) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, CameraProjection,
    ::testing::Values(
        CameraCase{"perspective", Camera3D::ProjectionType::Perspective, Camera3D::KeepAspect::Height},
        CameraCase{"perspective_keep_width", Camera3D::ProjectionType::Perspective,
                   Camera3D::KeepAspect::Width},
        CameraCase{"orthogonal", Camera3D::ProjectionType::Orthogonal, Camera3D::KeepAspect::Height},
        CameraCase{"frustum", Camera3D::ProjectionType::Frustum, Camera3D::KeepAspect::Height}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera3D, CentrePixelLooksStraightAheadAndFovSetsTheEdge) {
    SceneTree tree;
    Camera3D* camera = add_camera(tree, Vector3(0, 0, 5), Vector3(0, 0, 0));
    camera->set_fov(90.0f);
    const Vector3 ahead = camera->project_ray_normal(Vector2(320, 180));
    EXPECT_NEAR(ahead.z, -1.0f, 1e-5f);
    // With a 90 degree vertical view, the top edge is 45 degrees up.
    const Vector3 top = camera->project_local_ray_normal(Vector2(320, 0));
    // The tangent of 45 degrees is 1, so the upward and forward parts of the ray are equal.
    EXPECT_NEAR(top.y, -top.z, 1e-4f);
    EXPECT_FALSE(camera->is_position_behind(Vector3(0, 0, 0)));
    // The camera stands at z = 5 and looks towards -Z, which puts z = 6 behind it.
    EXPECT_TRUE(camera->is_position_behind(Vector3(0, 0, 6)));
    EXPECT_TRUE(camera->is_position_in_frustum(Vector3(0, 0, 0)));
    // At a distance of 5 the view reaches 5 units up and 5 * 640 / 360, about 8.9, to the side, so
    // x = 20 is outside. The next point is straight ahead but beyond the far plane.
    EXPECT_FALSE(camera->is_position_in_frustum(Vector3(20, 0, 0)));
    EXPECT_FALSE(camera->is_position_in_frustum(Vector3(0, 0, -5000)));
    // This box runs from x = 4 to 44 and is only partly in view, which is enough. The box below
    // starts at x = 40 and misses the view completely.
    EXPECT_TRUE(camera->is_aabb_in_frustum(AABB(Vector3(4, -1, -1), Vector3(40, 2, 2))));
    EXPECT_FALSE(camera->is_aabb_in_frustum(AABB(Vector3(40, -1, -1), Vector3(2, 2, 2))));
}

TEST(Camera3D, FirstCameraIsCurrentUntilAnotherIsMadeCurrentAndOneLeaving) {
    SceneTree tree;
    Viewport* root = tree.get_root();
    auto* a = root->add_new<Camera3D>();
    auto* b = root->add_new<Camera3D>();
    EXPECT_EQ(Camera3D::get_viewport_camera(root), a);
    b->make_current();
    EXPECT_TRUE(b->is_current());
    EXPECT_FALSE(a->is_current());
    // Removal hands ownership to the caller, so the camera stays alive outside the tree while the
    // viewport falls back to the one that is left.
    std::unique_ptr<Node> taken = root->remove_child(b);
    EXPECT_EQ(Camera3D::get_viewport_camera(root), a);
    // A camera that asked to be current takes over again when it comes back.
    auto* c = static_cast<Camera3D*>(taken.get());
    // Called while outside the tree, so the request has to be remembered until the camera is added
    // again.
    c->make_current();
    root->add_child(std::move(taken));
    EXPECT_EQ(Camera3D::get_viewport_camera(root), c);
    c->clear_current();
    EXPECT_EQ(Camera3D::get_viewport_camera(root), a);
    // The returned owner is discarded, which destroys the camera at once; a must not be used
    // afterwards.
    root->remove_child(a);
    root->remove_child(c);
    EXPECT_EQ(Camera3D::get_viewport_camera(root), nullptr);
}
