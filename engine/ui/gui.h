#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/events/input_event.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/render/canvas_transform.h"
#include "engine/scene/tree_service.h"

namespace eng {

class CanvasDrawList;
class CanvasLayer;
class Control;
class SceneTree;
class Viewport;

/// The interface of one scene tree: pending layout, drawing order, input routing, hover and focus.
///
/// Routing: touches and pointer events reach the topmost control under them first (canvas layers by
/// layer number, then z index, then tree order); a control with the stop filter takes the event, one with
/// pass hands it on to its parent control, and what no control takes goes on to the world
/// (`_unhandled_input`). A press captures its finger: the finger's drags and release go to the same
/// control. On desktop the left button also arrives as finger 0, so widgets act on touch events and the
/// mouse only hovers and scrolls. Keys and actions go to the focused control; ui_left and ui_right move
/// the focus when it does not take them.
///
/// Each viewport routes its own pointer events: the root's controls see the root's events, and a
/// sub-viewport container hands what reaches it on to its sub-viewports, in their pixels, where their
/// controls come first and their nodes get what those leave. Presses, captures and hover are kept per
/// viewport; the focus is one for the whole tree.
class Gui : public TreeService, public Object {
public:
    /// One control in drawing order, with what its ancestors give it.
    struct CanvasItem {
        Control* control = nullptr;          ///< The control.
        const Viewport* viewport = nullptr;  ///< The viewport it draws in.
        int layer = 0;                       ///< Its canvas layer number (0 without a layer).
        int z = 0;                           ///< Its effective z index.
        CanvasTransform transform;           ///< From its own space to the canvas.
        Color modulate;                      ///< The product of the ancestors' and its own tints.
        Rect2 clip;                          ///< The clipping rectangle of its ancestors, on the canvas.
        bool clipped = false;                ///< Whether `clip` applies.
    };

    explicit Gui(SceneTree& tree);
    ~Gui() override;

    /// The interface of `tree` (made on first use).
    static Gui& of(SceneTree& tree);

    /// Runs every pending minimum-size update and container sort.
    void flush_layout() {
        // Inline, as every pointer event asks and mostly finds nothing waiting.
        if (!_pending.empty()) flush_pending();
    }
    /// Whether layout work is waiting.
    bool has_pending_layout() const { return !_pending.empty(); }

    /// Sends one input event through the controls of `viewport` (keys and actions go to the focus, wherever
    /// it is); true when a control took it.
    bool route_input(const InputEvent& event, Viewport& viewport);
    /// The visible controls in drawing order (the last one draws on top); only those of `viewport` when
    /// one is given.
    std::vector<CanvasItem> collect_canvas_items(const Viewport* viewport = nullptr);
    /// The topmost control of `viewport` (the root's by default) under a point of its canvas that takes
    /// pointer events, or null.
    Control* find_control_at(Vector2 point, const Viewport* viewport = nullptr);
    /// An event with its positions and movements mapped by `transform` (other events copied as they are).
    static std::unique_ptr<InputEvent> transformed(const InputEvent& event, const CanvasTransform& transform);
    /// Calls `f` with the event as `transformed` maps it, copied on the stack instead of the heap.
    template <class F>
    static void with_transformed(const InputEvent& event, const CanvasTransform& transform, F&& f);

    /// The control with the keyboard focus, or null.
    Control* get_focus_owner() const { return _focus.get(); }
    /// The control under the pointer in `viewport` (the root's by default), or null.
    Control* get_hovered(const Viewport* viewport = nullptr) const;
    /// Forgets the hovered control of `viewport` (its container no longer has the pointer).
    void clear_hover(Viewport& viewport);
    /// Hands the press of `finger` over to `taker` (in the same viewport): the control that had it forgets
    /// the press.
    void take_over_pointer(int finger, Control* taker);
    /// Seconds of real time since the interface started (for text effects).
    double get_time() const { return _time; }

    // See TreeService::process
    void process(double delta, double real_delta) override;

private:
    friend class CanvasLayer;
    friend class Control;
    friend class Container;

    // A control without a parent control, with the canvas layer above it (null for none), which stays
    // while the control is in the tree.
    struct Root {
        Control* control;
        const CanvasLayer* layer;
    };
    // What the fingers and the mouse hold and hover in one viewport. A few fingers at most, so short lists
    // searched in order, by finger.
    struct Pointers {
        std::vector<std::pair<int, Weak<Control>>> captures;
        std::vector<std::pair<int, Vector2>> press_positions;
        Weak<Control> hover;
    };
    // A control of one viewport that takes the pointer, as a search for the control under a point reads it:
    // a point is brought into its own space as `CanvasTransform::affine_inverse_xform` does, to the bit.
    struct Pickable {
        Vector2 origin;            // its corner on the canvas, where it only moves
        CanvasTransform to_local;  // from the canvas to its own space, where it turns, scales or shears
        bool moves_only;
        Vector2 size;
        Rect2 clip;  // of its ancestors, on the canvas, where `clipped`
        bool clipped;
        Control* control;

        bool has_point(Vector2 point) const {
            if (clipped && !clip.has_point(point)) return false;
            return Rect2(Vector2(), size).has_point(moves_only ? point - origin : to_local.xform(point));
        }
    };
    // A run of consecutive picks with a box on the canvas around every point that one of them takes, so
    // that a search passes over the run with one test; unbounded where one of them turns, scales or shears.
    // A pick takes a point only where `point - origin` falls in [0, size), which (rounding being
    // monotonic) puts the point in [origin, origin + size] as floats add them: the box stays exact.
    struct PickRun {
        Vector2 low;
        Vector2 high;
        bool bounded;
        std::size_t end;  // one past its last pick

        bool may_hold(Vector2 point) const {
            return !bounded ||
                   (point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y);
        }
    };
    // One viewport's pointers, and its controls that take the pointer, topmost first: the first one under a
    // point is the answer. The list stays while no control of the tree moves, resizes, shows or hides,
    // changes its z index, clipping or filter, and no node moves among its siblings.
    struct ViewportInput {
        const Viewport* viewport;
        Pointers pointers;
        std::vector<Pickable> picks;
        std::vector<PickRun> runs;
        PickRun all{};  // a box around every run's, so that a point no control covers costs one test
        std::uint64_t picks_serial = 0;  // `_picks_serial` when built (0: never)
        std::uint64_t moves_serial = 0;  // the tree's `get_moves_serial` when built
    };

    // A control changed in a way that may change what a search finds.
    void picks_changed() { ++_picks_serial; }
    void flush_pending();
    // Defined after Control, whose fields it reads. Always inline, as it is a few steps where it has room.
    [[gnu::always_inline]] inline void queue_layout(Control* control);
    // queue_layout when the queue must grow first.
    [[gnu::noinline]] void queue_layout_growing(Control* control);
    // Takes a control that leaves the tree out of the queue.
    void forget_layout(Control* control);
    void control_entered(Control* control);
    void control_exited(Control* control);
    void control_hidden(Control* control);
    void set_focus(Control* control);
    // Inline, as every pointer event asks and finds the record made.
    ViewportInput& input_of(const Viewport& viewport) {
        if (ViewportInput* found = find_input(&viewport)) return *found;
        return add_input(viewport);
    }
    ViewportInput& add_input(const Viewport& viewport);
    Pointers& pointers_of(Viewport& viewport) { return input_of(viewport).pointers; }
    ViewportInput* find_input(const Viewport* viewport) const {
        for (const auto& input : _inputs)
            if (input->viewport == viewport) return input.get();
        return nullptr;
    }
    // The topmost control of the record's viewport under `point`, the pick list made again where stale
    // (the layout must be done).
    Control* pick_in(ViewportInput& input, Vector2 point);
    void build_picks(ViewportInput& input);
    // True when the hovered control changed (its handlers have run). Inline, as a moving pointer mostly stays
    // over the same control.
    bool set_hover(Pointers& pointers, Control* control) {
        return pointers.hover.get() != control && change_hover(pointers, control);
    }
    bool change_hover(Pointers& pointers, Control* control);
    void accept() { _accepted = true; }
    bool deliver(Control* target, const InputEvent& event);
    // From the canvas to the space of `control`, which is in the tree (the layout must be done). Inline in
    // the source, as every delivery asks and mostly finds it kept.
    const CanvasTransform& to_local(const Control& control);
    void keep_local_space(const Control& control);
    // A touch or mouse button, or a motion after its hover changed: to the control holding the finger, or
    // under `position`.
    bool route_pointer(const InputEvent& event, ViewportInput& input, Vector2 position, int finger,
                       bool press, bool release);
    // Offers the event to `target` and then its ancestors, up to one that takes or stops it.
    bool bubble(const InputEvent& event, Control* target);
    // Adds the controls of one root that take the pointer to `_pick_scratch`, in drawing order.
    void collect_picks(Control* control, int layer, const CanvasTransform& parent, int parent_z, Rect2 clip,
                       bool clipped);
    // A drag or mouse motion whose hover stayed on `under` (the control under `position`, or null).
    bool route_motion(const InputEvent& event, ViewportInput& input, Vector2 position, int finger,
                      Control* under);
    bool route_focus(const InputEvent& event);
    Control* claim_drag(Pointers& pointers, int finger, Control* holder, Vector2 position);
    bool move_focus(int direction);
    void collect(Control* control, const Viewport* viewport, int layer, const CanvasTransform& parent,
                 Color modulate, Rect2 clip, bool clipped, std::vector<CanvasItem>& out);
    void submit_drawing();

    // A control of one layout pass: placed after shallower ones, and in queue order among its depth. Its
    // order is its place in the queue, where a control that leaves the tree before the pass leaves null.
    struct Queued {
        int depth;
        int order;
        Control* control;
    };

    SceneTree& _tree;
    // The next pass, queued by controls that stay in the tree until it runs (a control's depth stays too).
    std::vector<Queued> _pending;
    // The pass that runs; kept between passes and flushes, so that a settled layout allocates nothing.
    std::vector<Queued> _batch;
    std::vector<Root> _roots;
    // By address, so that a record stays where it is while the list grows; a handful of viewports.
    std::vector<std::unique_ptr<ViewportInput>> _inputs;
    // A pick list being made, before its sort by layer and z index; kept so that making one allocates little.
    struct LayeredPick {
        int layer;
        int z;
        Pickable pick;
    };
    std::vector<LayeredPick> _pick_scratch;
    std::uint64_t _picks_serial = 1;
    // The last control an event was delivered to, and the inverse of its global transform, which stays
    // while the pick lists would: a dragging finger goes to the same control at every step.
    struct LocalSpace {
        const Control* control = nullptr;
        std::uint64_t picks_serial = 0;
        std::uint64_t moves_serial = 0;
        CanvasTransform to_local;
    };
    LocalSpace _local_space;
    Weak<Control> _focus;
    bool _accepted = false;
    bool _flushing = false;
    double _time = 0.0;
};

namespace detail {

// A copy of a pointer event with its position mapped, and its movement where the event has one. Inline, as
// a delivery would otherwise call out for the few multiplications.
template <class E>
[[gnu::always_inline]] inline E mapped_pointer_event(const E& event, const CanvasTransform& transform) {
    E e = event;
    e.position = transform.xform(e.position);
    if constexpr (requires { e.relative; }) {
        e.relative = transform.basis_xform(e.relative);
        e.velocity = transform.basis_xform(e.velocity);
    }
    return e;
}

}  // namespace detail

// Inline, as each pointer event that a control hands on goes through it.
template <class F>
[[gnu::always_inline]] inline void Gui::with_transformed(const InputEvent& event,
                                                         const CanvasTransform& transform, F&& f) {
    if (const auto* touch = event.as<InputEventScreenTouch>())
        f(static_cast<const InputEvent&>(detail::mapped_pointer_event(*touch, transform)));
    else if (const auto* drag = event.as<InputEventScreenDrag>())
        f(static_cast<const InputEvent&>(detail::mapped_pointer_event(*drag, transform)));
    else if (const auto* button = event.as<InputEventMouseButton>())
        f(static_cast<const InputEvent&>(detail::mapped_pointer_event(*button, transform)));
    else if (const auto* motion = event.as<InputEventMouseMotion>())
        f(static_cast<const InputEvent&>(detail::mapped_pointer_event(*motion, transform)));
    else
        f(event);
}

}  // namespace eng
