/*
 * Draws a panel as plain rectangles in a canvas list and sets its borders and margins. The setters
 * here end in margins_changed(), which refreshes the cached margins and minimum size that layout
 * reads. Drawing takes the border widths directly and leaves the box unchanged.
 */
#include "engine/ui/style_box_flat.h"

#include <algorithm>

#include "engine/render/canvas_draw_list.h"

namespace eng {

// Border widths stay at their default of 0, so with the fill off is_visible_box() is false.
std::shared_ptr<StyleBoxFlat> StyleBoxFlat::make_empty(float margin) {
    auto box = std::make_shared<StyleBoxFlat>();
    box->set_draw_center(false);
    box->set_content_margin_all(margin);
    return box;
}

void StyleBoxFlat::set_border_width_all(float width) {
    std::fill(std::begin(_border), std::end(_border), width);
    margins_changed();
}

void StyleBoxFlat::set_content_margin_all(float margin) {
    std::fill(std::begin(_content), std::end(_content), margin);
    margins_changed();
}

bool StyleBoxFlat::is_visible_box() const {
    const bool has_border =
        std::any_of(std::begin(_border), std::end(_border), [](float w) { return w > 0.0f; });
    return (_draw_center && _bg.a > 0.0f) || (has_border && _border_color.a > 0.0f);
}

// Rounded corners are drawn as the rectangle with its corners cut along a few steps of the arc: flat boxes
// stay a handful of quads, which is all the interface needs at phone sizes.
void StyleBoxFlat::draw(CanvasDrawList& list, Rect2 rect, Color modulate) const {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    const Color bg = _bg * modulate;
    const Color border = _border_color * modulate;
    // Capped at half the shorter side so that opposite corners cannot overlap: a radius of 20 on a
    // 100 by 24 box becomes 12.
    const float r = std::min({_corner_radius, rect.size.x * 0.5f, rect.size.y * 0.5f});
    if (_draw_center && bg.a > 0.0f) {
        if (r <= 0.5f) {
            list.draw_rect(rect, bg);
        } else {
            // A middle band, two side bands, and the corners approximated by stepped strips.
            constexpr int kSteps = 4;
            list.draw_rect(Rect2(rect.position.x + r, rect.position.y, rect.size.x - 2 * r, rect.size.y), bg);
            for (int i = 0; i < kSteps; ++i) {
                const float x0 = r * float(i) / kSteps;
                const float x1 = r * float(i + 1) / kSteps;
                // Distance from the arc's centre to the middle of the strip, from which the circle
                // gives the inset. With r = 8 the outermost strip has dx = 7 and an inset of about
                // 4.13, the innermost dx = 1 and about 0.06.
                const float dx = r - (x0 + x1) * 0.5f;
                const float inset = r - std::sqrt(std::max(0.0f, r * r - dx * dx));
                const float h = rect.size.y - 2 * inset;
                list.draw_rect(Rect2(rect.position.x + x0, rect.position.y + inset, x1 - x0, h), bg);
                list.draw_rect(Rect2(rect.end().x - x1, rect.position.y + inset, x1 - x0, h), bg);
            }
        }
    }
    if (border.a <= 0.0f) return;
    const float l = _border[LEFT], t = _border[TOP], rr = _border[RIGHT], b = _border[BOTTOM];
    // Top and bottom run the full width and the sides fit between them, so no corner is painted
    // twice, which would show in a translucent colour.
    if (t > 0) list.draw_rect(Rect2(rect.position.x, rect.position.y, rect.size.x, t), border);
    if (b > 0) list.draw_rect(Rect2(rect.position.x, rect.end().y - b, rect.size.x, b), border);
    if (l > 0) list.draw_rect(Rect2(rect.position.x, rect.position.y + t, l, rect.size.y - t - b), border);
    if (rr > 0)
        list.draw_rect(Rect2(rect.end().x - rr, rect.position.y + t, rr, rect.size.y - t - b), border);
}

}  // namespace eng
