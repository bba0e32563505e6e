/*
 * Takes a real screenshot through the GL back-end and reads the saved PNG back to check its size
 * and colours. The suite opens one hidden window for its tests; the test then draws a red band
 * over a plain background, runs the screenshot coroutine by stepping frames and samples one pixel
 * inside the band and one below it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/render_service.h"
#include "engine/scene/viewport.h"
#include "engine/ui/color_rect.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "tests/support/dev_manager_world.h"
#include "tests/support/gl_window.h"
#include "tests/support/temp_user_dir.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

eng::Coro<> take_original(DevManager* dev, bool* done) {
    co_await dev->_take_screenshot(0);
    *done = true;
}

// The GL back-end drawing into a hidden window (under Xvfb and Mesa in CI).
class ScreenshotPicture : public testing::Test {
protected:
    // The window is only 90 by 180, a tenth of the expected picture each way, so a plain copy of
    // the window would fail the size check.
    static void SetUpTestSuite() { open_gl_window(eng::Vector2i(90, 180)); }
    static void TearDownTestSuite() { close_gl_window(); }
};

TEST_F(ScreenshotPicture, TheSavedFileHoldsTheDrawnScreenAtThePresetsSize) {
    TempUserDir user;
    const fs::path folder = user.path() / "shots";
    DevManagerWorld world(
        {{DevManager::SETTING_ENABLED, "true"}, {DevManager::SETTING_SCREENSHOT_PATH, folder.string()}});
    eng::RenderService::of(world.tree).set_default_clear_color(eng::Color(0.1f, 0.1f, 0.2f));
    // A red band over the top half of the screen.
    auto* band = world.tree.get_root()->add_new<eng::ColorRect>(eng::Color(1.0f, 0.0f, 0.0f));
    band->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    // With the bottom anchor at half height and no offset, the band ends at row 900 of the 1800 in
    // the picture.
    band->set_anchor(eng::Control::SIDE_BOTTOM, 0.5f);
    band->set_offset(eng::Control::SIDE_BOTTOM, 0.0f);

    bool done = false;
    eng::start(take_original(world.dev, &done), world.dev);
    for (int frame = 0; frame < 20 && !done; ++frame) world.tree.step(1.0 / 60);
    ASSERT_TRUE(done);

    fs::path file;
    // Searches recursively because the picture is written to a subfolder of the chosen folder.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) file = entry.path();
    ASSERT_FALSE(file.empty());
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 900);
    EXPECT_EQ(height, 1800);
    // The picture was loaded with 4 channels forced, so each pixel takes 4 bytes whatever the file
    // holds.
    const auto at = [&](int x, int y) {
        const stbi_uc* p = pixels + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
        return std::make_tuple(int(p[0]), int(p[1]), int(p[2]));
    };
    EXPECT_EQ(at(450, 300), std::make_tuple(255, 0, 0));
    // Row 1500 shows the clear colour, about 26 red and 51 blue out of 255; the loose limits leave
    // room for rounding.
    const auto [r, g, b] = at(450, 1500);
    EXPECT_LT(r, 60);
    EXPECT_GT(b, 30);
    stbi_image_free(pixels);
}

}  // namespace
