#pragma once

#include "engine/ui/range.h"

namespace eng {

/// A bar filled to the ratio of its value, with the percentage written over it when asked.
///
/// Theme items ("ProgressBar"): style boxes "background" and "fill", colour "font_color", font "font",
/// size "font_size".
class ProgressBar : public Clones<ProgressBar, Range> {
public:
    /// Which way the fill grows.
    enum class FillMode : std::uint8_t { BeginToEnd, EndToBegin, TopToBottom, BottomToTop };

    ProgressBar() { set_mouse_filter(MouseFilter::Ignore); }

    /// Whether the percentage is written over the bar.
    bool is_percentage_shown() const { return _show_percentage; }
    void set_show_percentage(bool show);
    /// Which way the fill grows.
    FillMode get_fill_mode() const { return _fill_mode; }
    void set_fill_mode(FillMode mode) { _fill_mode = mode; }

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    bool _show_percentage = true;
    FillMode _fill_mode = FillMode::BeginToEnd;
};

}  // namespace eng
