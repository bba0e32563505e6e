#include "engine/render/render_service.h"

#include <gtest/gtest.h>

#include "engine/render/display_server.h"
#include "engine/render/rendering_server.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {
CanvasDrawList rect_list(Color c) {
    CanvasDrawList list;
    list.draw_rect(Rect2(0, 0, 4, 4), c);
    return list;
}
}  // namespace

TEST(RenderService, CanvasListsDrawByLayerThenSubmissionOrderAndLastOneFrame) {
    SceneTree tree;
    RenderService& rs = RenderService::of(tree);
    rs.canvas_submit(2, rect_list(Color::RED));
    rs.canvas_submit(1, rect_list(Color::GREEN));
    rs.canvas_submit(2, rect_list(Color::BLUE));
    rs.before_draw.connect([&] { rs.canvas_submit(-1, rect_list(Color::WHITE)); });
    tree.step(1.0 / 60);
    const RenderFrame& frame = rs.get_last_frame();
    ASSERT_EQ(frame.passes.size(), 1u);
    const auto& canvas = frame.passes[0].canvas;
    ASSERT_EQ(canvas.size(), 4u);
    EXPECT_EQ(canvas[0].layer, -1);
    EXPECT_EQ(canvas[1].list.get_vertices()[0].color, Color::GREEN);
    EXPECT_EQ(canvas[2].list.get_vertices()[0].color, Color::RED);
    EXPECT_EQ(canvas[3].list.get_vertices()[0].color, Color::BLUE);
    rs.before_draw.disconnect_all();
    tree.step(1.0 / 60);
    EXPECT_TRUE(rs.get_last_frame().passes[0].canvas.empty());
}

TEST(RenderService, RootPassCarriesTheContentScaledCanvasRect) {
    SceneTree tree;
    Window* root = tree.get_root();
    root->set_size(Vector2i(1000, 500));
    root->set_content_scale_size(Vector2i(400, 400));
    root->set_content_scale_mode(Window::ContentScaleMode::CanvasItems);
    root->set_content_scale_aspect(Window::ContentScaleAspect::Keep);
    RenderService& rs = RenderService::of(tree);
    tree.step(1.0 / 60);
    const ViewPass& pass = rs.get_last_frame().passes[0];
    EXPECT_TRUE(pass.root);
    EXPECT_EQ(pass.size, Vector2i(1000, 500));
    EXPECT_EQ(pass.canvas_rect, Rect2(0, 0, 400, 400));
    EXPECT_EQ(pass.stretch_rect, Rect2(250, 0, 500, 500));
}

TEST(RenderService, NullBackEndCaptureHasTheViewportSize) {
    SceneTree tree;
    tree.get_root()->set_size(Vector2i(64, 32));
    RenderService& rs = RenderService::of(tree);
    tree.step(1.0 / 60);
    std::shared_ptr<Image> shot = rs.get_viewport_image(nullptr);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->get_size(), Vector2i(64, 32));
    EXPECT_FALSE(RenderingServer::get().is_gpu());
}
