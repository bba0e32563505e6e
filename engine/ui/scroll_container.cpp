/*
 * Shows a child through a smaller window, keeping the scroll offsets in the values of two bars.
 * Fingers, the wheel and `ensure_control_visible` change those values; each change queues a sort,
 * and `_sort_children` then moves the content. The same sort gives the bars their ranges, which
 * `_claims_drag` reads to tell whether there is anywhere to scroll. Arrays indexed by axis hold
 * horizontal at 0 and vertical at 1.
 */
#include "engine/ui/scroll_container.h"

#include <algorithm>
#include <cmath>

#include "engine/events/input_event.h"
#include "engine/ui/scroll_bar.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"ScrollContainer", "Control"};
// Pixels one wheel step scrolls.
constexpr int kWheelStep = 40;
}  // namespace

ScrollContainer::ScrollContainer() {
    set_clip_contents(true);
    make_bars();
}

// The bars are internal children above the content, so they draw over it and take fingers first.
void ScrollContainer::make_bars() {
    for (int axis = 0; axis < 2; ++axis) {
        auto bar = std::make_unique<ScrollBar>(axis == 1);
        bar->set_z_index(1);
        bar->set_visible(false);
        _bars->of_axis[axis] = add_child(std::move(bar), true);
        _bars->of_axis[axis]->value_changed.connect(this, [this] { queue_sort(); });
    }
}

// Looks the bar up by its direction when the cached pointer is null, and caches it. The signal is
// connected here as well, because a bar found this way did not pass through `make_bars`, and
// without the connection its value would change while the content stayed put.
ScrollBar* ScrollContainer::bar(int axis) const {
    if (!_bars->of_axis[axis]) {
        for (int i = 0, n = get_child_count(true); i < n; ++i) {
            auto* b = dynamic_cast<ScrollBar*>(get_child(i, true));
            if (b && b->is_vertical() == (axis == 1)) _bars->of_axis[axis] = b;
        }
        assert(_bars->of_axis[axis] && "a scroll container without its bars");
        auto* self = const_cast<ScrollContainer*>(this);
        _bars->of_axis[axis]->value_changed.connect(self, [self] { self->queue_sort(); });
    }
    return _bars->of_axis[axis];
}

std::span<const std::string_view> ScrollContainer::_theme_types() const {
    return kThemeTypes;
}

// Offsets and bars answer after pending layout, which sets the bars' ranges.
ScrollBar* ScrollContainer::get_h_scroll_bar() const {
    flush_layout();
    return bar(0);
}

ScrollBar* ScrollContainer::get_v_scroll_bar() const {
    flush_layout();
    return bar(1);
}

int ScrollContainer::get_h_scroll() const {
    return static_cast<int>(std::lround(get_h_scroll_bar()->get_value()));
}
void ScrollContainer::set_h_scroll(int value) {
    get_h_scroll_bar()->set_value(value);
}
int ScrollContainer::get_v_scroll() const {
    return static_cast<int>(std::lround(get_v_scroll_bar()->get_value()));
}
void ScrollContainer::set_v_scroll(int value) {
    get_v_scroll_bar()->set_value(value);
}

// The mode decides both which bars show and what the container asks of its parent, so the layout
// and the minimum size are both refreshed.
void ScrollContainer::set_horizontal_scroll_mode(ScrollMode mode) {
    _mode[0] = mode;
    queue_sort();
    update_minimum_size();
}

void ScrollContainer::set_vertical_scroll_mode(ScrollMode mode) {
    _mode[1] = mode;
    queue_sort();
    update_minimum_size();
}

Vector2 ScrollContainer::_get_minimum_size() const {
    Vector2 size;
    const SortableChildren children = get_sortable_children();
    const Vector2 content = children.empty() ? Vector2() : children.front()->get_combined_minimum_size();
    for (int axis = 0; axis < 2; ++axis) {
        // A scrolling axis asks nothing for the content, so the container can be smaller than it.
        // A disabled axis asks for the content's full minimum, as the rest could not be scrolled
        // to.
        if (!scrolls(axis)) size[axis] = content[axis];
        // A bar that always shows takes room across the other axis.
        if (_mode[axis] == ScrollMode::AlwaysShow)
            size[1 - axis] += bar(axis)->get_combined_minimum_size()[1 - axis];
    }
    return size;
}

void ScrollContainer::_sort_children() {
    const SortableChildren children = get_sortable_children();
    Control* content = children.empty() ? nullptr : children.front();
    const Vector2 size = get_current_size();
    const Vector2 need = content ? content->get_combined_minimum_size() : Vector2();
    bool show[2] = {false, false};
    Vector2 view = size;
    // Twice: a bar that appears narrows the other axis, which may then need its bar too.
    for (int round = 0; round < 2; ++round) {
        // With a size of 100 by 100, content needing 95 by 200 and bars 10 thick, the first round
        // shows only the vertical bar and leaves a view 90 wide. The second finds 95 > 90 and
        // shows the horizontal bar too, for a view of 90 by 90. Each round subtracts from the full
        // size, so no bar is counted twice.
        for (int axis = 0; axis < 2; ++axis)
            show[axis] = _mode[axis] == ScrollMode::AlwaysShow ||
                         (_mode[axis] == ScrollMode::Auto && need[axis] > view[axis]);
        view = size;
        if (show[1]) view.x -= bar(1)->get_combined_minimum_size().x;
        if (show[0]) view.y -= bar(0)->get_combined_minimum_size().y;
    }
    Vector2 extent;
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is stretched to fill it. The bar's max then equals its
        // page, which leaves no room to scroll.
        extent[axis] = scrolls(axis) ? std::max(need[axis], view[axis]) : view[axis];
        ScrollBar* b = bar(axis);
        b->set_visible(show[axis]);
        b->set_max(extent[axis]);
        b->set_page(view[axis]);
    }
    const float bar_w = bar(1)->get_combined_minimum_size().x;
    const float bar_h = bar(0)->get_combined_minimum_size().y;
    fit_child_in_rect(*bar(1), Rect2(size.x - bar_w, 0, bar_w, view.y));
    fit_child_in_rect(*bar(0), Rect2(0, size.y - bar_h, view.x, bar_h));
    if (content) {
        // Read only after the bars have their new max and page, so the content is placed by the
        // value they hold under the new range. Scrolling by 30 puts the content at -30.
        const Vector2 offset(-float(get_h_scroll()), -float(get_v_scroll()));
        fit_child_in_rect(*content, Rect2(offset, extent));
    }
}

void ScrollContainer::ensure_control_visible(Control* control) {
    if (!control || !is_ancestor_of(control)) return;
    const Rect2 r(control->get_global_rect().position - get_global_rect().position, control->get_size());
    const Vector2 view(float(bar(0)->get_page()), float(bar(1)->get_page()));
    int scroll[2] = {get_h_scroll(), get_v_scroll()};
    for (int axis = 0; axis < 2; ++axis) {
        // Positions already include the current scroll, so the overhang is the distance to add. In
        // a view of 100, a control from 80 to 130 adds 30. Rounding goes outwards to whole pixels,
        // and the starting edge wins when both overhang.
        if (r.position[axis] < 0) {
            scroll[axis] += static_cast<int>(std::floor(r.position[axis]));
        } else if (r.end()[axis] > view[axis]) {
            scroll[axis] += static_cast<int>(std::ceil(r.end()[axis] - view[axis]));
        }
    }
    set_h_scroll(scroll[0]);
    set_v_scroll(scroll[1]);
}

bool ScrollContainer::_claims_drag(int finger, Vector2 press_position, Vector2 position) {
    if (_drag->finger >= 0) return false;
    const Vector2 moved = position - press_position;
    for (int axis = 0; axis < 2; ++axis) {
        const bool room = bar(axis)->get_max() > bar(axis)->get_page();
        // The dead zone is measured on each axis alone: with 10 pixels, a move of 8 by 8 claims
        // nothing.
        if (scrolls(axis) && room && std::abs(moved[axis]) > _deadzone) {
            _drag->finger = finger;
            scroll_started.emit();
            return true;
        }
    }
    return false;
}

void ScrollContainer::_gui_input(const InputEvent& event) {
    if (const auto* touch = event.as<InputEventScreenTouch>()) {
        // A press that reaches the container itself starts the drag at once, without the dead zone
        // that `_claims_drag` applies.
        if (touch->pressed && _drag->finger < 0) {
            _drag->finger = touch->index;
            accept_event();
            scroll_started.emit();
        } else if (!touch->pressed && touch->index == _drag->finger) {
            _drag->finger = -1;
            accept_event();
            scroll_ended.emit();
        }
    } else if (const auto* drag = event.as<InputEventScreenDrag>()) {
        if (drag->index != _drag->finger) return;
        accept_event();
        // The content follows the finger, so moving 12 pixels left raises the offset by 12.
        if (scrolls(0)) set_h_scroll(get_h_scroll() - static_cast<int>(std::lround(drag->relative.x)));
        if (scrolls(1)) set_v_scroll(get_v_scroll() - static_cast<int>(std::lround(drag->relative.y)));
    } else if (const auto* wheel = event.as<InputEventMouseButton>()) {
        if (!wheel->pressed) return;
        // The wheel moves the horizontal axis only when vertical scrolling is disabled.
        const int axis = scrolls(1) ? 1 : 0;
        int step = 0;
        if (wheel->button_index == MouseButton::WheelUp) step = -kWheelStep;
        if (wheel->button_index == MouseButton::WheelDown) step = kWheelStep;
        if (step == 0 || !scrolls(axis)) return;
        accept_event();
        if (axis == 1) {
            set_v_scroll(get_v_scroll() + step);
        } else {
            set_h_scroll(get_h_scroll() + step);
        }
    }
}

void ScrollContainer::_pointer_cancelled() {
    // Without a drag there was no `scroll_started` to match, so nothing is emitted.
    if (_drag->finger < 0) return;
    _drag->finger = -1;
    scroll_ended.emit();
}

}  // namespace eng
