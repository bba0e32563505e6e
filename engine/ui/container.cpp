#include "engine/ui/container.h"

#include <cmath>

#include "engine/ui/gui.h"

namespace eng {

Container::Container() {
    _container = true;
    set_mouse_filter(MouseFilter::Pass);
    wire_children();
}

Container::Container(const Container& other) : Clones(other) {
    _container = true;
    wire_children();
}

// A child arriving, leaving or moving changes both the placement and the container's minimum size.
void Container::wire_children() {
    auto changed = [this] {
        queue_sort();
        update_minimum_size();
    };
    child_entered_tree.connect(this, changed);
    child_order_changed.connect(this, changed);
    // A leaving child is still among the children now, so both wait for the next layout pass.
    child_exiting_tree.connect(this, [this] {
        queue_sort();
        recheck_minimum_size();
    });
    tree_entered.connect(this, [this] { queue_sort(); });
}

void Container::queue_sort() {
    _sort_pending = true;
    if (Gui* gui = get_gui()) gui->queue_layout(this);
}

void Container::run_sort() {
    if (!_sort_pending) return;
    _sort_pending = false;
    pre_sort_children.emit();
    _sort_children();
    sort_children.emit();
}

Container::SortableChildren Container::get_sortable_children() const {
    if (!_sortable) {
        auto out = std::make_shared<std::vector<Control*>>();
        // Internal children at the back are laid out after the others; those at the front are the
        // container's own parts (scroll bars, pop-ups).
        for (Control* c : child_controls())
            if (c->get_internal_mode() != InternalMode::Front && c->is_visible() &&
                c->_parent_container == this)
                out->push_back(c);
        _sortable = std::move(out);
    }
    return SortableChildren(_sortable);
}

void Container::fit_child_in_rect(Control& child, Rect2 rect) {
    const Vector2 min = child.get_combined_minimum_size();
    Rect2 r = rect;
    const int h = child.get_h_size_flags();
    const int v = child.get_v_size_flags();
    if (!(h & SIZE_FILL)) {
        r.size.x = min.x;
        if (h & SIZE_SHRINK_END) {
            r.position.x += rect.size.x - min.x;
        } else if (h & SIZE_SHRINK_CENTER) {
            r.position.x += std::floor((rect.size.x - min.x) * 0.5f);
        }
    }
    if (!(v & SIZE_FILL)) {
        r.size.y = min.y;
        if (v & SIZE_SHRINK_END) {
            r.position.y += rect.size.y - min.y;
        } else if (v & SIZE_SHRINK_CENTER) {
            r.position.y += std::floor((rect.size.y - min.y) * 0.5f);
        }
    }
    r.size = r.size.max(min);
    // The anchors of the children placed here refer to this container's rectangle.
    child.compute_offsets(r.position, r.size,
                          child._parent_control == this ? get_current_size() : child.parent_rect().size);
    child.apply_rect(r.position, r.size);
}

}  // namespace eng
