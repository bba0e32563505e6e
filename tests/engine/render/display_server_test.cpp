/*
 * Exercises the display server while no window is open, along with the function that shrinks a
 * window to fit a screen. The server is one shared instance, so the fixture resets it to 400 by
 * 800 before each test and again afterwards. Most tests set a value through the server and read it
 * back, directly or through what depends on it: the safe area, a scene tree's root or the frame
 * rate.
 */
#include "engine/render/display_server.h"

#include <gtest/gtest.h>

#include "engine/render/render_service.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {
class DisplayServerTest : public testing::Test {
protected:
    void SetUp() override { DisplayServer::get().reset(Vector2i(400, 800)); }
    void TearDown() override { DisplayServer::get().reset(); }
};
}  // namespace

TEST_F(DisplayServerTest, WithoutAWindowItAnswersFromTheConfiguredSize) {
    DisplayServer& ds = DisplayServer::get();
    EXPECT_FALSE(ds.has_window());
    EXPECT_EQ(ds.window_get_size(), Vector2i(400, 800));
    EXPECT_EQ(ds.screen_get_size(), Vector2i(400, 800));
    EXPECT_EQ(ds.get_display_safe_area(), Rect2i(0, 0, 400, 800));
    EXPECT_TRUE(ds.get_display_cutouts().empty());
    ds.window_set_mode(DisplayServer::WindowMode::ExclusiveFullscreen);
    EXPECT_EQ(ds.window_get_mode(), DisplayServer::WindowMode::ExclusiveFullscreen);
    // The safe area follows the window's position: its origin moves to (30, 40) while its size
    // stays 400 by 800.
    ds.window_set_position(Vector2i(30, 40));
    EXPECT_EQ(ds.get_display_safe_area(), Rect2i(30, 40, 400, 800));
}

TEST(DisplayServerFit, AWindowLargerThanTheScreenShrinksKeepingItsProportions) {
    struct Case {
        Vector2i size, room, fitted;
    };
    // Both sides shrink by the tighter ratio. In 1280 by 720, a 540 by 960 window scales by 720 /
    // 960 = 0.75 to 405 by 720; 2000 by 500 in 1000 by 1000 halves. For 10 by 1000 in 5 by 5 the
    // ratio 0.005 would leave a width of 0.05, which is raised to 1.
    const Case cases[] = {
        {{540, 960}, {1280, 720}, {405, 720}},     // the portrait window on a landscape screen
        {{540, 960}, {1920, 1040}, {540, 960}},    // fits: unchanged
        {{2000, 500}, {1000, 1000}, {1000, 250}},  // too wide
        {{540, 960}, {0, 0}, {540, 960}},          // unknown room
        {{10, 1000}, {5, 5}, {1, 5}},              // never below a pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(fit_window_size(c.size, c.room), c.fitted) << c.size << " in " << c.room;
}

TEST_F(DisplayServerTest, SimulatedSafeAreaAndCutoutsReplaceTheRealOnes) {
    DisplayServer& ds = DisplayServer::get();
    ds.set_simulated_safe_area(Rect2i(0, 80, 400, 720));
    ds.set_simulated_cutouts({Rect2i(150, 0, 100, 120)});
    EXPECT_EQ(ds.get_display_safe_area(), Rect2i(0, 80, 400, 720));
    ASSERT_EQ(ds.get_display_cutouts().size(), 1u);
    EXPECT_EQ(ds.get_display_cutouts()[0].size.y, 120);
    // Clearing the override with nullopt brings back the rectangle derived from the configured
    // size.
    ds.set_simulated_safe_area(std::nullopt);
    EXPECT_EQ(ds.get_display_safe_area(), Rect2i(0, 0, 400, 800));
}

TEST_F(DisplayServerTest, ResizingTheWindowResizesEveryTreesRootOnce) {
    SceneTree tree;
    RenderService::of(tree);
    int changes = 0;
    tree.get_root()->size_changed.connect([&] { ++changes; });
    DisplayServer::get().window_set_size(Vector2i(1280, 720));
    EXPECT_EQ(tree.get_root()->get_size(), Vector2i(1280, 720));
    // Asking for the size already set must not signal again, so the count stays at 1 after two
    // calls.
    DisplayServer::get().window_set_size(Vector2i(1280, 720));
    EXPECT_EQ(changes, 1);
}

TEST_F(DisplayServerTest, RejectsEmptySizesAndNegativeFrameCaps) {
    DisplayServer& ds = DisplayServer::get();
    Log::set_console_enabled(false);
    // One zero side is enough to refuse the whole size, and the previous 400 by 800 stays.
    ds.window_set_size(Vector2i(0, 10));
    Log::set_console_enabled(true);
    EXPECT_EQ(ds.window_get_size(), Vector2i(400, 800));
    // A negative cap is stored as 0, not kept as given.
    ds.set_max_fps(-5);
    EXPECT_EQ(ds.get_max_fps(), 0);
    ds.set_max_fps(30);
    EXPECT_EQ(ds.get_max_fps(), 30);
}

TEST_F(DisplayServerTest, FramesPerSecondCountsWholeSecondsOfFrames) {
    DisplayServer& ds = DisplayServer::get();
    // Twenty-nine frames add up to about 0.967 seconds, short of a whole second, so the rate still
    // reads 0.
    for (int i = 0; i < 29; ++i) ds.count_frame(1.0 / 30);
    EXPECT_EQ(ds.get_frames_per_second(), 0.0);
    // The extra nanosecond keeps rounding in the sum from leaving thirty frames just under one
    // second. It shifts the rate by about 3e-8, well inside the tolerance.
    ds.count_frame(1.0 / 30 + 1e-9);
    EXPECT_NEAR(ds.get_frames_per_second(), 30.0, 1e-6);
}
