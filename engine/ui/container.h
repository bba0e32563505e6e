#pragma once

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
    /// Places the children; the base leaves them where they are.
    virtual void _sort_children() {}
    /// The visible child controls a container lays out, in order.
    std::vector<Control*> get_sortable_children() const;

private:
    friend class Gui;

    void wire_children();
    void run_sort();
};

}  // namespace eng
