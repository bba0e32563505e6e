/*
 * Checks how a window turns its size and its content scale settings into a visible rectangle in
 * canvas units and a stretch rectangle in window pixels. A table runs the aspect rules against a
 * portrait base of 400x800, and a second test covers a window with no scale mode set.
 */
#include "engine/scene/viewport.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
struct ScaleCase {
    Window::ContentScaleAspect aspect;
    Vector2i window;
    Rect2 visible;
    Rect2 stretch;
};
}  // namespace

TEST(Window, ContentScaleFitsTheBaseResolutionByItsAspectRule) {
    using A = Window::ContentScaleAspect;
    // With base 400x800 and window 800x400 the scales are 800/400 = 2 and 400/800 = 0.5, and the
    // smaller one wins. Keep gives 200x400 pixels, centred at x = (800 - 200) / 2 = 300. Expand
    // fills the window and widens the view to 800 / 0.5 = 1600.
    const ScaleCase cases[] = {
        {A::Ignore, {800, 400}, Rect2(0, 0, 400, 800), Rect2(0, 0, 800, 400)},
        {A::Keep, {800, 400}, Rect2(0, 0, 400, 800), Rect2(300, 0, 200, 400)},
        {A::Expand, {800, 400}, Rect2(0, 0, 1600, 800), Rect2(0, 0, 800, 400)},
        {A::Expand, {200, 800}, Rect2(0, 0, 400, 1600), Rect2(0, 0, 200, 800)},
    };
    for (const ScaleCase& c : cases) {
        Window w;
        w.set_size(c.window);
        w.set_content_scale_size(Vector2i(400, 800));
        w.set_content_scale_mode(Window::ContentScaleMode::CanvasItems);
        w.set_content_scale_aspect(c.aspect);
        EXPECT_EQ(w.get_visible_rect(), c.visible) << static_cast<int>(c.aspect);
        EXPECT_EQ(w.get_stretch_rect(), c.stretch) << static_cast<int>(c.aspect);
        // The stretch rectangle's far corner maps onto the visible rectangle's.
        EXPECT_TRUE(w.window_to_viewport(c.stretch.end()).is_equal_approx(c.visible.end()));
    }
}

TEST(Window, WithoutAScaleModeTheVisibleRectIsTheWindow) {
    Window w;
    w.set_size(Vector2i(300, 200));
    w.set_content_scale_size(Vector2i(100, 100));
    EXPECT_EQ(w.get_visible_rect(), Rect2(0, 0, 300, 200));
    EXPECT_EQ(w.window_to_viewport(Vector2(12, 34)), Vector2(12, 34));
    int changes = 0;
    // Connected after the setters above, so the count covers the mode change alone.
    w.size_changed.connect([&] { ++changes; });
    w.set_content_scale_mode(Window::ContentScaleMode::Viewport);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(w.get_visible_rect(), Rect2(0, 0, 100, 100));
}
