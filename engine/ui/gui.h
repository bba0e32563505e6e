#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/render/canvas_transform.h"
#include "engine/scene/tree_service.h"

namespace eng {

class CanvasDrawList;
class Control;
class InputEvent;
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
    void flush_layout();
    /// Whether layout work is waiting.
    bool has_pending_layout() const { return !_pending.empty(); }

    /// Sends one input event through the interface; true when a control took it.
    bool route_input(const InputEvent& event);
    /// The visible controls in drawing order (the last one draws on top).
    std::vector<CanvasItem> collect_canvas_items();
    /// The topmost control under a canvas point that takes pointer events, or null.
    Control* find_control_at(Vector2 point);

    /// The control with the keyboard focus, or null.
    Control* get_focus_owner() const { return _focus.get(); }
    /// The control under the pointer, or null.
    Control* get_hovered() const { return _hover.get(); }
    /// Hands the press of `finger` over to `taker`: the control that had it forgets the press.
    void take_over_pointer(int finger, Control* taker);
    /// Seconds of real time since the interface started (for text effects).
    double get_time() const { return _time; }

    // See TreeService::process
    void process(double delta, double real_delta) override;

private:
    friend class Control;
    friend class Container;

    void queue_layout(Control* control);
    void control_entered(Control* control);
    void control_exited(Control* control);
    void control_hidden(Control* control);
    void set_focus(Control* control);
    void set_hover(Control* control);
    void accept() { _accepted = true; }
    bool deliver(Control* target, const InputEvent& event);
    bool route_pointer(const InputEvent& event, Vector2 position, int finger, bool press, bool release);
    bool route_focus(const InputEvent& event);
    Control* claim_drag(int finger, Control* holder, Vector2 position);
    bool move_focus(int direction);
    void collect(Control* control, const Viewport* viewport, int layer, const CanvasTransform& parent,
                 Color modulate, Rect2 clip, bool clipped, std::vector<CanvasItem>& out);
    void submit_drawing();

    SceneTree& _tree;
    std::vector<Weak<Control>> _pending;
    std::vector<Control*> _roots;
    std::unordered_map<int, Weak<Control>> _captures;
    std::unordered_map<int, Vector2> _press_positions;
    Weak<Control> _hover;
    Weak<Control> _focus;
    bool _accepted = false;
    bool _flushing = false;
    double _time = 0.0;
};

}  // namespace eng
