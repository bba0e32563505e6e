/*
 * Runs the render gallery headless and checks the log and the last frame's draw lists.
 */
#include "demo/render_gallery.h"

#include <gtest/gtest.h>

#include "engine/render/render_service.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

using namespace eng;

TEST(RenderGallery, BuildsAndDrawsEveryKindWithoutErrors) {
    LogCapture log;
    SceneTree tree;
    auto scene = load<PackedScene>(demo::RenderGallery::SCENE_PATH);
    ASSERT_NE(scene, nullptr);
    tree.change_scene(scene->instantiate());
    // Half a second of simulated time. The capture was created before the tree, so lines logged
    // while loading or building the scene count too.
    tree.step_frames(30, 1.0 / 60);
    EXPECT_TRUE(log.lines.empty()) << log.last();
    const RenderFrame& frame = RenderService::of(tree).get_last_frame();
    // Stops the test here on a mismatch, as the checks below index both passes.
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes[0].items.size(), 1u);   // the torus of the corner view
    EXPECT_GE(frame.passes[1].items.size(), 21u);  // every kind, the outlined sphere three times
    EXPECT_EQ(frame.passes[1].canvas.size(), 1u);
}
