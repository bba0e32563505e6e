/*
 * Draws a level with the heads-up display through the GL back-end into a hidden window and reads
 * back the centre pixel, to prove that a long flash reaches the picture and fades again. SetUp()
 * nests the level and its display in the level manager's viewport, so the pixel shows the whole
 * chain of viewports and not the display alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera_3d.h"
#include "engine/render/render_service.h"
#include "engine/render/sub_viewport.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/level/level_manager.h"
#include "tests/support/gl_window.h"
#include "tests/support/log_capture.h"

namespace {

constexpr int kSize = 64;

// The level manager with a level in its viewport and the heads-up display above it, drawn by the GL
// back-end into a hidden window.
class HUDPicture : public ::testing::Test {
protected:
    // The window is opened once for the suite, while each test builds a tree of its own to draw
    // into it.
    static void SetUpTestSuite() { open_gl_window(eng::Vector2i(kSize, kSize)); }
    static void TearDownTestSuite() { close_gl_window(); }

    void SetUp() override {
        tree.get_root()->set_size(eng::Vector2i(kSize, kSize));
        eng::RenderService::of(tree).set_default_clear_color(eng::Color(0.1f, 0.1f, 0.2f));
        manager = tree.add_singleton(
            eng::load<eng::PackedScene>(LevelManager::SCENE_PATH)->instantiate_as<LevelManager>());
        auto level = std::make_unique<eng::Node3D>();
        level->set_name("Level");
        level->add_new<eng::Camera3D>("Camera")->set_position(eng::Vector3(0, 0, 3));
        level->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
        hud = level->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate_as<HUD>());
        // Moving the level hands its ownership to the viewport; the nodes stay where they are, so
        // `hud` remains valid.
        manager->_level_viewport.get()->add_child(std::move(level));
        // The first transition shows the manager.
        manager->set_visible(true);
        tree.step_frames(2);
    }
    eng::Color centre() {
        // Steps one frame before reading, so the pixel shows changes made since the last one. Each
        // call therefore also advances a running flash.
        tree.step(1.0 / 60.0);
        return eng::RenderService::of(tree).get_viewport_image(nullptr)->get_pixel(kSize / 2, kSize / 2);
    }

    LogCapture log;
    eng::SceneTree tree;
    LevelManager* manager = nullptr;
    HUD* hud = nullptr;
};

TEST_F(HUDPicture, ALongFlashWhitensTheLevelsPictureAndFadesBack) {
    const eng::Color before = centre();
    // The picture must start dark, or the whitening below would prove nothing.
    EXPECT_LT(before.r, 0.9f);
    EXPECT_LT(before.b, 0.9f);
    hud->make_screen_effect(ScreenEffect::LongFlash);
    const eng::Color flashed = centre();
    EXPECT_GT(flashed.r, 0.95f);
    EXPECT_GT(flashed.g, 0.95f);
    EXPECT_GT(flashed.b, 0.95f);
    tree.step_frames(70);
    const eng::Color after = centre();
    EXPECT_NEAR(after.r, before.r, 0.02f);
    EXPECT_NEAR(after.b, before.b, 0.02f);
}

}  // namespace
