/*
 * Checks that fitting a root window to a desktop size stretches the picture but leaves the layout
 * area as it is without a desktop window.
 */
#include "engine/render/desktop_loop.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(DesktopLoop, AFittedRootLaysOutAtTheBaseResolutionLikeAHeadlessOne) {
    const Rect2 headless = Window().get_visible_rect();
    EXPECT_EQ(headless.size, Viewport::BASE_SIZE.to_vector2());
    // All three sizes share the 9:16 ratio, so the stretched picture fills the window without
    // bars.
    for (const Vector2i window : {Vector2i(540, 960), Vector2i(405, 720), Vector2i(1080, 1920)}) {
        Window root;
        fit_root_to_window(root, window);
        EXPECT_EQ(root.get_visible_rect(), headless) << window.x << "x" << window.y;
        EXPECT_EQ(root.get_stretch_rect(), Rect2(Vector2(), window.to_vector2()));
    }
}

}  // namespace
}  // namespace eng
