#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/vector2.h"
#include "engine/scene/resource.h"

namespace eng {

class CanvasDrawList;

/// A flat panel look for controls: a filled rectangle with optional borders and rounded corners, and the
/// margins that keep content away from its edges.
class StyleBoxFlat : public ResourceClones<StyleBoxFlat> {
public:
    /// Sides of a box, in the order Control uses.
    enum Side : int { LEFT, TOP, RIGHT, BOTTOM };

    StyleBoxFlat() = default;
    /// A box filled with `bg`.
    explicit StyleBoxFlat(Color bg) : _bg(bg) {}
    /// A box that draws nothing and only keeps its content margins.
    static std::shared_ptr<StyleBoxFlat> make_empty(float margin = 0.0f);

    /// Fill colour.
    Color get_bg_color() const { return _bg; }
    void set_bg_color(Color color) { _bg = color; }
    /// Whether the inside is filled (borders still draw when off).
    bool get_draw_center() const { return _draw_center; }
    void set_draw_center(bool draw) { _draw_center = draw; }
    /// Border colour.
    Color get_border_color() const { return _border_color; }
    void set_border_color(Color color) { _border_color = color; }
    /// Border width of one side, in pixels.
    float get_border_width(Side side) const { return _border[side]; }
    void set_border_width(Side side, float width) {
        _border[side] = width;
        margins_changed();
    }
    /// Sets every border width.
    void set_border_width_all(float width);
    /// Radius of every corner, in pixels.
    float get_corner_radius() const { return _corner_radius; }
    void set_corner_radius(float radius) { _corner_radius = radius; }
    /// Content margin of one side; a negative value means "the border width".
    void set_content_margin(Side side, float margin) {
        _content[side] = margin;
        margins_changed();
    }
    /// Sets every content margin.
    void set_content_margin_all(float margin);
    /// The margin content keeps from a side.
    float get_margin(Side side) const { return _content[side] >= 0.0f ? _content[side] : _border[side]; }
    /// Width and height the margins take together.
    Vector2 get_minimum_size() const { return _minimum; }
    /// The area left for content inside `rect`.
    Rect2 content_rect(Rect2 rect) const {
        return rect.grow_individual(-_margin[LEFT], -_margin[TOP], -_margin[RIGHT], -_margin[BOTTOM]);
    }
    /// Whether the box draws anything.
    bool is_visible_box() const;

    /// Draws the box over `rect`, every colour multiplied by `modulate`.
    void draw(CanvasDrawList& list, Rect2 rect, Color modulate = Color::WHITE) const;

private:
    // Keeps the margins and their sums, which every control with this look reads at each measure and
    // placement.
    void margins_changed() {
        for (int side = LEFT; side <= BOTTOM; ++side) _margin[side] = get_margin(Side(side));
        _minimum = {_margin[LEFT] + _margin[RIGHT], _margin[TOP] + _margin[BOTTOM]};
    }

    Color _bg{0.6f, 0.6f, 0.6f, 1.0f};
    Color _border_color{0.8f, 0.8f, 0.8f, 1.0f};
    float _border[4] = {0, 0, 0, 0};
    float _content[4] = {-1, -1, -1, -1};
    float _margin[4] = {0, 0, 0, 0};
    Vector2 _minimum;
    float _corner_radius = 0.0f;
    bool _draw_center = true;
};

}  // namespace eng
