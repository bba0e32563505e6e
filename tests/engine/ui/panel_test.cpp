/*
 * Renders one panel for one frame and reads the recorded canvas list back, to check the layer, the
 * corners and the tint. The step must come before the read, since it produces the frame.
 */
#include "engine/ui/panel.h"

#include <gtest/gtest.h>

#include "engine/render/render_service.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/style_box_flat.h"

using namespace eng;

TEST(Panel, DrawsItsBoxTintedByModulateOnItsCanvasLayer) {
    SceneTree tree;
    auto* layer = tree.get_root()->add_child(std::make_unique<CanvasLayer>(3));
    auto* panel = layer->add_new<Panel>();
    panel->add_theme_stylebox_override("panel", std::make_shared<StyleBoxFlat>(Color(1, 0, 0)));
    panel->set_rect(Rect2(10, 20, 30, 40));
    panel->set_modulate(Color(1, 1, 1, 0.5f));
    tree.step(1.0 / 60);
    const auto& canvas = RenderService::of(tree).get_last_frame().passes.at(0).canvas;
    ASSERT_EQ(canvas.size(), 1u);
    EXPECT_EQ(canvas[0].layer, 3);
    const auto& vertices = canvas[0].list.get_vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].position, Vector2(10, 20));
    // Vertex 2 is the corner opposite vertex 0: 10 + 30 and 20 + 40.
    EXPECT_EQ(vertices[2].position, Vector2(40, 60));
    // The box colour is multiplied by modulate, which here halves only the alpha.
    EXPECT_EQ(vertices[0].color, Color(1, 0, 0, 0.5f));
}
