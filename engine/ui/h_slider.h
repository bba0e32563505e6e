#pragma once

#include "engine/ui/range.h"

namespace eng {

/// A horizontal slider: a finger pressing on it sets the value under it and drags it along; the value
/// snaps to the step. Ticks can mark the steps.
///
/// Theme items ("HSlider"): style boxes "slider" (the track) and "grabber_area" (the part up to the
/// value); colours "grabber_color", "grabber_disabled_color", "tick_color"; constant "grabber_size".
class HSlider : public Clones<HSlider, Range> {
public:
    HSlider();

    /// Number of tick marks drawn along the track (0: none).
    int get_ticks() const { return _ticks; }
    void set_ticks(int ticks) { _ticks = ticks; }
    /// Whether ticks are also drawn at both ends.
    bool get_ticks_on_borders() const { return _ticks_on_borders; }
    void set_ticks_on_borders(bool on) { _ticks_on_borders = on; }
    /// A slider that is not editable ignores fingers.
    bool is_editable() const { return _editable; }
    void set_editable(bool editable);
    /// Whether a drag is going on.
    bool is_dragging() const { return _finger >= 0; }

    /// A finger started dragging.
    Signal<> drag_started;
    /// The finger lifted; tells whether the value changed during the drag.
    Signal<bool> drag_ended;

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_gui_input
    void _gui_input(const InputEvent& event) override;
    // See Control::_pointer_cancelled
    void _pointer_cancelled() override;
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    void set_from_x(float x);
    void end_drag();

    int _ticks = 0;
    bool _ticks_on_borders = false;
    bool _editable = true;
    int _finger = -1;
    double _drag_start_value = 0.0;
};

}  // namespace eng
