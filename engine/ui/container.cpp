#include "engine/ui/container.h"

#include <memory>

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

Container::~Container() {
    forget_sortable_children();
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

void Container::place_child_measured(Control& child, float x, float y, float width, float height,
                                     Vector2 own_size) {
    const Rect2 r = fitted(Rect2(x, y, width, height), child.get_combined_minimum_size(),
                           child.get_h_size_flags(), child.get_v_size_flags());
    // The anchors of the children placed here refer to this container's rectangle.
    child.compute_offsets(r.position, r.size,
                          child._parent_control == this ? own_size : child.parent_rect().size);
    child.apply_rect(r.position, r.size, child._gui);
}

void Container::find_sortable_children() const {
    auto list = std::make_unique<SortableChildren::List>();
    // Internal children at the back are laid out after the others; those at the front are the
    // container's own parts (scroll bars, pop-ups).
    for (Control* c : child_controls())
        if (c->get_internal_mode() != InternalMode::Front && c->is_visible() && c->_parent_container == this)
            list->controls.push_back(c);
    _sortable = list.release();
}

}  // namespace eng
