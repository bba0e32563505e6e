#pragma once

#include "engine/ui/range.h"

namespace eng {

/// A bar whose grabber shows which page of a range is in view; a finger on it moves the page.
///
/// Theme items ("VScrollBar" or "HScrollBar"): style boxes "scroll" (the track), "grabber" and
/// "grabber_pressed".
class ScrollBar : public Clones<ScrollBar, Range> {
public:
    /// A horizontal bar, or a vertical one.
    explicit ScrollBar(bool vertical = true);

    /// Whether the bar runs down.
    bool is_vertical() const { return _vertical; }
    /// Where the grabber is, in the bar's space.
    Rect2 get_grabber_rect() const;

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_gui_input
    void _gui_input(const InputEvent& event) override;
    // See Control::_pointer_cancelled
    void _pointer_cancelled() override { _finger = -1; }
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    bool _vertical;
    int _finger = -1;
};

}  // namespace eng
