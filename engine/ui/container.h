#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <utility>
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
    ~Container() override;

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
        SortableChildren(const SortableChildren&) = delete;
        SortableChildren& operator=(const SortableChildren&) = delete;
        ~SortableChildren() { release(_list); }
        auto begin() const { return _list->controls.cbegin(); }
        auto end() const { return _list->controls.cend(); }
        std::size_t size() const { return _list->controls.size(); }
        bool empty() const { return _list->controls.empty(); }
        Control* front() const { return _list->controls.front(); }
        Control* operator[](std::size_t i) const { return _list->controls[i]; }

    private:
        friend class Container;
        // Shared by the container and the walks over it, and freed by whichever lets go last. Counted
        // without atomics: layout runs on one thread.
        struct List {
            std::vector<Control*> controls;
            int holders = 1;
        };

        explicit SortableChildren(List* list) : _list(list) { ++list->holders; }
        static void release(List* list) {
            if (--list->holders == 0) delete list;
        }

        List* _list;
    };

    /// Places the children; the base leaves them where they are.
    virtual void _sort_children() {}
    /// The visible child controls a container lays out, in order.
    SortableChildren get_sortable_children() const {
        // Inline, as every sort and measure asks and mostly finds the list kept.
        if (!_sortable) find_sortable_children();
        return SortableChildren(_sortable);
    }
    /// fit_child_in_rect for a child of this container, given the container's size as the caller keeps
    /// it, so that a sort placing many children need not read it again for each.
    void place_child(Control& child, Rect2 rect, Vector2 own_size);
    /// place_child that leaves a move alone untold: true when `child` moved and kept its size, so that a sort
    /// placing many children tells the pick lists once, through tell_children_moved, after the last.
    bool place_child_untold(Control& child, Rect2 rect, Vector2 own_size);
    /// Tells the pick lists that children placed by place_child_untold moved. A child told of a new size,
    /// which may run code that reads them, tells them first itself.
    void tell_children_moved() {
        if (Gui* gui = get_gui()) gui->picks_changed();
    }
    /// Measures the children whose combined minimum sizes are not kept, so that a sort can then read them
    /// all through kept_minimum_size, without a call.
    static void measure_children(const SortableChildren& children) {
        for (Control* c : children)
            if (!c->_min_valid) c->get_combined_minimum_size();
    }
    /// Whether a child's minimum size, size flags or stretch ratio, or the children themselves, may have
    /// changed since the last mark_children_read: a sort that keeps what it read of its children between
    /// sorts reads them again then.
    bool children_stale() const { return _children_stale; }
    void mark_children_read() { _children_stale = false; }
    /// Asks for the fields that placing `child` reads and writes to be fetched into the cache.
    static void fetch_for_placing(const Control* child) {
        // The first and the last of them: they lie within two cache lines.
        __builtin_prefetch(&child->_pos);
        __builtin_prefetch(&child->_min_valid);
    }
    /// A child's combined minimum size as kept (measure_children has run since it last changed).
    static Vector2 kept_minimum_size(const Control& child) {
        assert(child._min_valid && "a child read before it was measured");
        return child._min_cache;
    }

private:
    // What a child's size flags leave of `rect`, given its minimum size.
    static Rect2 fitted(Rect2 rect, Vector2 min, int h, int v);
    // place_child for a child whose minimum size must be measured, or which has left for another parent
    // while a walk still holds it.
    [[gnu::noinline]] void place_child_measured(Control& child, float x, float y, float width, float height,
                                                Vector2 own_size);
    friend class Gui;
    friend class Control;

    void wire_children();
    // Places the children if a sort is pending. Inline, as a layout pass runs it for every container it
    // takes.
    void run_sort() {
        if (!_sort_pending) return;
        _sort_pending = false;
        pre_sort_children.emit();
        _sort_children();
        sort_children.emit();
    }
    void find_sortable_children() const;
    // A child came, went, moved, or was shown or hidden.
    void forget_sortable_children() {
        _children_stale = true;
        if (_sortable) SortableChildren::release(std::exchange(_sortable, nullptr));
    }
    // A child's minimum size, size flags or stretch ratio changed.
    void child_changed() {
        _children_stale = true;
        queue_sort();
    }

    // Kept between sorts: a layout pass reads it for every container's size and placement.
    mutable SortableChildren::List* _sortable = nullptr;
    bool _children_stale = true;
};

// Inline, as a resized container asks for its sort here, and a layout pass resizes most of its containers.
inline void Container::queue_sort() {
    _sort_pending = true;
    if (Gui* gui = get_gui()) gui->queue_layout(this);
}

// Inline, as every sort places each of its children through it.
inline void Container::fit_child_in_rect(Control& child, Rect2 rect) {
    place_child(child, rect, get_current_size());
}

inline Rect2 Container::fitted(Rect2 rect, Vector2 min, int h, int v) {
    Rect2 r = rect;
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
    return r;
}

// A child of this container whose minimum size is kept is placed with no call before its rectangle is
// written, so that a sort's loop keeps what it carries from child to child in registers.
inline bool Container::place_child_untold(Control& child, Rect2 rect, Vector2 own_size) {
    if (child._parent_control != this || !child._min_valid) [[unlikely]] {
        // Measuring may run code that reads the pick lists, so the moves before it are told first. The
        // corners apart, so that nothing is packed for the call on the way to the common case.
        tell_children_moved();
        place_child_measured(child, rect.position.x, rect.position.y, rect.size.x, rect.size.y, own_size);
        return false;
    }
    // The anchors of the children placed here refer to this container's rectangle.
    const Rect2 r = fitted(rect, child._min_cache, child.get_h_size_flags(), child.get_v_size_flags());
    child.compute_offsets(r.position, r.size, own_size);
    return child.apply_rect_untold(r.position, r.size);
}

// The pick lists a child of this container changes are of this container's Gui.
inline void Container::place_child(Control& child, Rect2 rect, Vector2 own_size) {
    if (place_child_untold(child, rect, own_size)) tell_children_moved();
}

}  // namespace eng
