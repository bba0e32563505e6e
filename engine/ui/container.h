#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/ui/control.h"

namespace eng {

/// A control that places its child controls itself: a change of a child's minimum size, size flags or
/// visibility, or of the container's own size, queues a sort that runs before the next geometry read or
/// frame. Anchors and offsets of the children do not apply.
class Container : public Clones<Container, Control> {
public:
    Container();
    /// Copies the container's fields (not its place in the tree or its connections).
    Container(const Container& other);

    /// Asks for the children to be placed again.
    void queue_sort();
    /// Places `child` in `rect` (container space) following its size flags.
    void fit_child_in_rect(Control& child, Rect2 rect);

    /// Emitted before the children are placed.
    Signal<> pre_sort_children;
    /// Emitted after the children are placed.
    Signal<> sort_children;

protected:
    /// The visible child controls a container lays out, in order: a snapshot that stays as it was while
    /// the children change under a walk over it.
    class SortableChildren {
    public:
        explicit SortableChildren(std::shared_ptr<const std::vector<Control*>> list)
            : _list(std::move(list)) {}
        auto begin() const { return _list->begin(); }
        auto end() const { return _list->end(); }
        std::size_t size() const { return _list->size(); }
        bool empty() const { return _list->empty(); }
        Control* front() const { return _list->front(); }
        Control* operator[](std::size_t i) const { return (*_list)[i]; }

    private:
        std::shared_ptr<const std::vector<Control*>> _list;
    };

    /// Places the children; the base leaves them where they are.
    virtual void _sort_children() {}
    /// The visible child controls a container lays out, in order.
    SortableChildren get_sortable_children() const;

private:
    friend class Gui;
    friend class Control;

    void wire_children();
    void run_sort();
    // A child came, went, moved, or was shown or hidden.
    void forget_sortable_children() { _sortable.reset(); }

    // Kept between sorts: a layout pass reads it for every container's size and placement.
    mutable std::shared_ptr<const std::vector<Control*>> _sortable;
};

// Inline, as every sort places each of its children through it.
inline void Container::fit_child_in_rect(Control& child, Rect2 rect) {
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
