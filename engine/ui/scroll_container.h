#pragma once

#include <cstdint>

#include "engine/core/run_state.h"
#include "engine/ui/container.h"

namespace eng {

class ScrollBar;

/// A container that shows a window onto its first child, which may be larger than it: fingers drag the
/// content (taking the finger from a button under it once the drag passes a dead zone), the wheel and
/// the bars move it, and `ensure_control_visible` scrolls a descendant into view.
class ScrollContainer : public Clones<ScrollContainer, Container> {
public:
    /// Whether an axis scrolls and shows its bar.
    enum class ScrollMode : std::uint8_t {
        Disabled,    ///< no scrolling: the content fits the axis
        Auto,        ///< scrolls; the bar shows when the content is larger
        AlwaysShow,  ///< scrolls; the bar always shows
        ShowNever,   ///< scrolls; no bar
    };

    ScrollContainer();
    /// Copies the settings; the copy finds its bars among its duplicated internal children.
    ScrollContainer(const ScrollContainer& other) = default;

    /// Scroll offsets in pixels.
    int get_h_scroll() const;
    void set_h_scroll(int value);
    int get_v_scroll() const;
    void set_v_scroll(int value);
    /// Scrolling of each axis.
    ScrollMode get_horizontal_scroll_mode() const { return _mode[0]; }
    void set_horizontal_scroll_mode(ScrollMode mode);
    ScrollMode get_vertical_scroll_mode() const { return _mode[1]; }
    void set_vertical_scroll_mode(ScrollMode mode);
    /// Pixels a finger moves before a press becomes a scroll.
    float get_scroll_deadzone() const { return _deadzone; }
    void set_scroll_deadzone(float pixels) { _deadzone = pixels; }
    /// The bars (their value, max and page are the offsets, content size and view size).
    ScrollBar* get_h_scroll_bar() const;
    ScrollBar* get_v_scroll_bar() const;
    /// Scrolls the least needed to bring `control` (a descendant) fully into view.
    void ensure_control_visible(Control* control);

    /// Emitted when the content starts or stops being dragged.
    Signal<> scroll_started;
    Signal<> scroll_ended;

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Container::_sort_children
    void _sort_children() override;
    // See Control::_gui_input
    void _gui_input(const InputEvent& event) override;
    // See Control::_claims_drag
    bool _claims_drag(int finger, Vector2 press_position, Vector2 position) override;
    // See Control::_pointer_cancelled
    void _pointer_cancelled() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    void make_bars();
    void place_content();
    bool scrolls(int axis) const { return _mode[axis] != ScrollMode::Disabled; }
    // The bar of an axis, found again among the internal children in a duplicate.
    ScrollBar* bar(int axis) const;

    ScrollMode _mode[2] = {ScrollMode::Auto, ScrollMode::Auto};
    // Its bars, found again among a copy's duplicated internal children; see `bar`.
    struct Bars {
        ScrollBar* of_axis[2] = {nullptr, nullptr};
    };
    mutable RunState<Bars> _bars;
    float _deadzone = 10.0f;
    struct Drag {
        int finger = -1;
    };
    RunState<Drag> _drag;
};

}  // namespace eng
