#pragma once

#include "engine/ui/control.h"

namespace eng {

/// A control filled with one colour.
class ColorRect : public Clones<ColorRect, Control> {
public:
    ColorRect() = default;
    /// A rectangle of `color`.
    explicit ColorRect(Color color) : _color(color) {}

    /// The fill colour.
    Color get_color() const { return _color; }
    void set_color(Color color) { _color = color; }

protected:
    // See Control::_draw
    void _draw() override { draw_rect(Rect2(Vector2(), get_size()), _color); }

private:
    Color _color = Color::WHITE;
};

namespace prop::ui {

/// Fill colour of a colour rectangle.
inline constexpr Property<ColorRect, Color> color{[](const ColorRect& r) { return r.get_color(); },
                                                  [](ColorRect& r, const Color& v) { r.set_color(v); },
                                                  "color"};

}  // namespace prop::ui

}  // namespace eng
