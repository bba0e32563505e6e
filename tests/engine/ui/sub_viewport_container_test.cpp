#include "engine/ui/sub_viewport_container.h"

#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "engine/render/render_service.h"
#include "engine/render/sub_viewport.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// Stands for the level inside the sub-viewport: counts the touches that reach it.
class Level : public Node {
public:
    int touches = 0;

protected:
    void _unhandled_input(const InputEvent& event) override {
        if (event.as<InputEventScreenTouch>()) ++touches;
    }
};

}  // namespace

TEST(SubViewportContainer, StretchesItsSubViewportAndShowsItsPictureOverItsRect) {
    SceneTree tree;
    auto* container = tree.get_root()->add_new<SubViewportContainer>();
    auto* viewport = container->add_new<SubViewport>();
    container->set_rect(Rect2(10, 20, 200, 100.4f));
    EXPECT_EQ(viewport->get_size(), Vector2i(720, 1280));
    container->set_stretch(true);
    EXPECT_EQ(viewport->get_size(), Vector2i(200, 100));
    container->set_size(Vector2(64, 32));
    EXPECT_EQ(viewport->get_size(), Vector2i(64, 32));

    tree.step(1.0 / 60);
    const RenderFrame& frame = RenderService::of(tree).get_last_frame();
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes[0].size, Vector2i(64, 32));
    const auto& canvas = frame.passes[1].canvas;
    ASSERT_EQ(canvas.size(), 1u);
    const auto& batches = canvas[0].list.get_batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].texture, viewport->get_texture());
    const auto& vertices = canvas[0].list.get_vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].position, Vector2(10, 20));
    EXPECT_EQ(vertices[2].position, Vector2(74, 52));
}

TEST(SubViewportContainer, LetsTouchesThroughToTheNodesOfItsSubViewport) {
    SceneTree tree;
    auto* container = tree.get_root()->add_new<SubViewportContainer>();
    container->set_rect(Rect2(0, 0, 100, 100));
    auto* level = container->add_new<SubViewport>()->add_new<Level>();
    tree.push_input(InputEventScreenTouch(0, {50, 50}, true));
    EXPECT_EQ(level->touches, 1);
}
