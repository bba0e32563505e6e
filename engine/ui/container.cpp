#include "engine/ui/container.h"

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

}  // namespace eng
