/*
 * Steps a small scene with one camera and one sprite, then reads the draw item of the last frame
 * to see how the sprite's settings reach the renderer.
 */
#include "engine/render/sprite_3d.h"

#include <gtest/gtest.h>

#include "engine/render/camera_3d.h"
#include "engine/render/image_texture.h"
#include "engine/render/render_service.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(Sprite3D, DrawsItsTextureAtPixelSizeWithModulateAndFlip) {
    SceneTree tree;
    tree.get_root()->add_new<Camera3D>()->set_position(Vector3(0, 0, 5));
    auto* sprite = tree.get_root()->add_new<Sprite3D>(ImageTexture::create_filled(40, 20, Color::WHITE));
    sprite->set_pixel_size(0.05f);
    sprite->set_modulate(Color(1, 0, 0, 0.5f));
    sprite->set_flip_h(true);
    sprite->set_no_depth_test(true);
    tree.step(1.0 / 60);
    const ViewPass& pass = RenderService::of(tree).get_last_frame().passes[0];
    ASSERT_EQ(pass.items.size(), 1u);
    const DrawItem& item = pass.items[0];
    EXPECT_EQ(item.pass, DrawPass::NoDepth);
    EXPECT_EQ(item.color, Color(1, 0, 0, 0.5f));
    // The surface is a unit quad; the size comes from the transform's scale, 40 * 0.05 = 2 wide
    // and 20 * 0.05 = 1 high.
    EXPECT_TRUE(item.surface->get_aabb().size.is_equal_approx(Vector3(1, 1, 0)));
    EXPECT_TRUE(item.transform.basis.get_scale().is_equal_approx(Vector3(2, 1, 1)));
    const SurfaceLook look = item.material->get_look(nullptr);
    EXPECT_EQ(look.albedo_texture, sprite->get_texture().get());
    // The flip mirrors the texture coordinates and leaves the transform's scale as it was.
    EXPECT_EQ(look.uv_scale.x, -1.0f);
    EXPECT_TRUE(sprite->get_aabb().is_equal_approx(AABB(Vector3(-1, -0.5f, 0), Vector3(2, 1, 0))));
}
