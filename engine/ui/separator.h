#pragma once

#include "engine/ui/control.h"

namespace eng {

/// A thin line across (or, vertical, down) its rectangle that keeps neighbours apart.
///
/// Theme items ("HSeparator" or "VSeparator"): colour "color", constants "separation" (the room it takes)
/// and "thickness" (of the line).
class Separator : public Clones<Separator, Control> {
public:
    /// A horizontal line, or a vertical one.
    explicit Separator(bool vertical = false) : _vertical(vertical) { set_mouse_filter(MouseFilter::Ignore); }

    /// Whether the line runs down.
    bool is_vertical() const { return _vertical; }

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    bool _vertical;
};

}  // namespace eng
