#include "engine/ui/gui.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/events/input_event.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/render_service.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/container.h"
#include "engine/ui/control.h"

namespace eng {

namespace {

// The mouse's own capture slot, apart from the fingers (which count up from 0).
constexpr int kMouseCapture = -1;
// Layout that keeps queuing more layout after this many passes is a loop between controls.
constexpr int kMaxLayoutPasses = 64;
// Picks to a run: few enough that a run's box leaves out most of the screen.
constexpr std::size_t kPickRun = 8;

Rect2 bounds_on_canvas(const CanvasTransform& t, Vector2 size) {
    Rect2 box(t.xform(Vector2()), Vector2());
    return box.expand(t.xform(Vector2(size.x, 0))).expand(t.xform(Vector2(0, size.y))).expand(t.xform(size));
}

// A plain loop: std::find_if works out how many to test four at a time first, for a list of one or two.
template <class List>
auto find_finger(List& list, int finger) {
    auto it = list.begin();
    while (it != list.end() && it->first != finger) ++it;
    return it;
}

template <class List, class Value>
void set_finger(List& list, int finger, Value value) {
    auto it = find_finger(list, finger);
    if (it == list.end())
        list.emplace_back(finger, std::move(value));
    else
        it->second = std::move(value);
}

template <class List>
void erase_finger(List& list, int finger) {
    auto it = find_finger(list, finger);
    if (it != list.end()) list.erase(it);
}

}  // namespace

Gui::Gui(SceneTree& tree) : _tree(tree) {
    _tree.set_gui_input_handler(
        [this](const InputEvent& event, Viewport& viewport) { return route_input(event, viewport); });
    RenderService::of(_tree).before_draw.connect(this, [this] { submit_drawing(); });
}

Gui::~Gui() {
    _tree.set_gui_input_handler({});
}

Gui& Gui::of(SceneTree& tree) {
    return tree.service<Gui>();
}

// ------------------------------------------------------------------ layout

void Gui::forget_layout(Control* control) {
    _pending[std::size_t(control->_layout_slot)].control = nullptr;
    control->_layout_slot = -1;
}

void Gui::queue_layout_growing(Control* control) {
    control->_layout_slot = int(_pending.size());
    _pending.push_back({control->_depth, control->_layout_slot, control});
}

namespace {
// How many controls ahead of the one that lays out a layout pass fetches (a step of the way for each).
constexpr std::size_t kFetchAhead = 4;
}  // namespace

// Shallow controls go first in every pass, so a container places its children before they place theirs;
// work queued during a pass runs in the next one.
void Gui::flush_pending() {
    if (_flushing) return;
    _flushing = true;
    const auto shallower = [](const Queued& a, const Queued& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    };
    for (int pass = 0; !_pending.empty(); ++pass) {
        if (pass == kMaxLayoutPasses) {
            push_error("[GUI] Layout did not settle; controls keep resizing each other.");
            for (const Queued& q : _pending)
                if (q.control) q.control->_layout_slot = -1;
            _pending.clear();
            break;
        }
        _batch.swap(_pending);
        _pending.clear();
        // Every control of the pass may queue again from here on, whichever runs first. Queue order breaks
        // ties between controls of one depth; a pass often comes in order already (the children of the
        // containers sorted in the previous one), and the check costs less than a sort. Each entry's order
        // is its place in the queue, so only the depths can be out of order.
        bool in_order = true;
        for (std::size_t i = 0; i < _batch.size(); ++i) {
            if (Control* c = _batch[i].control) c->_layout_slot = -1;
            if (i > 0 && _batch[i].depth < _batch[i - 1].depth) in_order = false;
        }
        if (!in_order) std::sort(_batch.begin(), _batch.end(), shallower);
        // Empty entries past the last, so that fetching ahead of it needs no bounds.
        const std::size_t count = _batch.size();
        _batch.resize(count + kFetchAhead);
        const Queued* const end = _batch.data() + count;
        for (const Queued* q = _batch.data(); q != end; ++q) {
            Control* c = q->control;
            // The controls ahead are fetched while this one lays out, as each sits kilobytes from the last,
            // a step of the way at a time: the fourth ahead its own fields, the third, whose own fields have
            // come, what it sorts with as a container, the second the list of its children, and the next
            // the children in the list.
            if (const Control* fourth = q[kFetchAhead].control) {
                __builtin_prefetch(fourth);
                __builtin_prefetch(&fourth->_min_valid);
            }
            if (const Control* third = q[kFetchAhead - 1].control; third && third->_container) {
                const auto* container = static_cast<const Container*>(third);
                __builtin_prefetch(&container->pre_sort_children);
                __builtin_prefetch(&container->sort_children);
                __builtin_prefetch(&container->_sortable);
            }
            if (const Control* second = q[kFetchAhead - 2].control; second && second->_container)
                __builtin_prefetch(static_cast<const Container*>(second)->_sortable);
            if (const Control* next = q[kFetchAhead - 3].control; next && next->_container)
                if (const auto* list = static_cast<const Container*>(next)->_sortable)
                    __builtin_prefetch(list->controls.data());
            if (!c) continue;
            if (c->_min_recheck) {
                c->_min_recheck = false;
                c->update_minimum_size();
            }
            if (!c->_parent_container) c->size_changed();
            if (c->_container) static_cast<Container*>(c)->run_sort();
        }
        _batch.resize(count);
    }
    _flushing = false;
}

void Gui::process(double, double real_delta) {
    _time += real_delta;
    flush_layout();
}

// ------------------------------------------------------------------ tracking

void Gui::control_entered(Control* control) {
    picks_changed();
    if (!control->_parent_control) _roots.push_back({control, control->find_parent_of_type<CanvasLayer>()});
}

void Gui::control_exited(Control* control) {
    picks_changed();
    // A control that a layout handler takes out of the tree (and may free) leaves the pass under way too.
    if (_flushing)
        for (Queued& q : _batch)
            if (q.control == control) q.control = nullptr;
    std::erase_if(_roots, [control](const Root& r) { return r.control == control; });
    if (_focus.get() == control) set_focus(nullptr);
    for (const auto& input : _inputs) {
        Pointers& pointers = input->pointers;
        if (pointers.hover.get() == control) pointers.hover = nullptr;
        std::erase_if(pointers.captures,
                      [control](const auto& entry) { return entry.second.get() == control; });
    }
}

void Gui::control_hidden(Control* control) {
    auto inside = [control](Control* c) { return c && (c == control || control->is_ancestor_of(c)); };
    if (inside(_focus.get())) set_focus(nullptr);
    // The handlers run after the records are settled, since they may route more input.
    std::vector<Weak<Control>> unhovered;
    std::vector<Weak<Control>> cancelled;
    for (const auto& input : _inputs) {
        Pointers& pointers = input->pointers;
        if (inside(pointers.hover.get())) unhovered.push_back(std::exchange(pointers.hover, nullptr));
        for (auto it = pointers.captures.begin(); it != pointers.captures.end();) {
            if (inside(it->second.get())) {
                cancelled.push_back(it->second);
                it = pointers.captures.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& w : unhovered) {
        if (Control* c = w.get()) c->_hover_changed();
        if (Control* c = w.get()) c->mouse_exited.emit();
    }
    for (auto& w : cancelled)
        if (Control* c = w.get()) c->_pointer_cancelled();
}

// A sub-viewport's record goes when it leaves the tree, so a later viewport never inherits it.
Gui::ViewportInput& Gui::add_input(const Viewport& viewport) {
    _inputs.push_back(std::make_unique<ViewportInput>());
    _inputs.back()->viewport = &viewport;
    if (&viewport != _tree.get_root()) {
        const Viewport* key = &viewport;
        // Listening changes nothing the viewport shows.
        const_cast<Viewport&>(viewport).tree_exiting.connect(
            this,
            [this, key] {
                std::erase_if(_inputs, [key](const auto& input) { return input->viewport == key; });
            },
            ConnectFlags::OneShot);
    }
    return *_inputs.back();
}

Control* Gui::get_hovered(const Viewport* viewport) const {
    const ViewportInput* input = find_input(viewport ? viewport : _tree.get_root());
    return input ? input->pointers.hover.get() : nullptr;
}

void Gui::clear_hover(Viewport& viewport) {
    if (ViewportInput* input = find_input(&viewport)) set_hover(input->pointers, nullptr);
}

void Gui::set_focus(Control* control) {
    Weak<Control> old = _focus;
    if (old.get() == control) return;
    _focus = control;
    if (Control* o = old.get()) {
        o->_focus_changed();
        o->focus_exited.emit();
    }
    if (control) {
        control->_focus_changed();
        control->focus_entered.emit();
    }
}

bool Gui::change_hover(Pointers& pointers, Control* control) {
    Weak<Control> old = pointers.hover;
    pointers.hover = control;
    if (Control* o = old.get()) {
        o->_hover_changed();
        o->mouse_exited.emit();
    }
    if (control) {
        control->_hover_changed();
        control->mouse_entered.emit();
    }
    return true;
}

void Gui::take_over_pointer(int finger, Control* taker) {
    if (!taker->get_viewport()) return;
    Pointers& pointers = pointers_of(*taker->get_viewport());
    auto it = find_finger(pointers.captures, finger);
    Control* old = it == pointers.captures.end() ? nullptr : it->second.get();
    set_finger(pointers.captures, finger, Weak<Control>(taker));
    if (old && old != taker) old->_pointer_cancelled();
}

// ------------------------------------------------------------------ drawing order

std::vector<Gui::CanvasItem> Gui::collect_canvas_items(const Viewport* viewport) {
    flush_layout();
    struct Placed {
        Control* control;
        const Viewport* viewport;
        int layer;
    };
    std::vector<Placed> roots;
    roots.reserve(_roots.size());
    for (const Root& r : _roots) {
        if (viewport && r.control->get_viewport() != viewport) continue;
        if (r.layer && !r.layer->is_visible()) continue;
        roots.push_back({r.control, r.control->get_viewport(), r.layer ? r.layer->get_layer() : 0});
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Placed& a, const Placed& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return b.control->is_greater_than(a.control);
    });
    std::vector<CanvasItem> out;
    for (const Placed& r : roots)
        collect(r.control, r.viewport, r.layer, CanvasTransform(), Color::WHITE, {}, false, out);
    std::stable_sort(out.begin(), out.end(), [](const CanvasItem& a, const CanvasItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.z < b.z;
    });
    return out;
}

void Gui::collect(Control* control, const Viewport* viewport, int layer, const CanvasTransform& parent,
                  Color modulate, Rect2 clip, bool clipped, std::vector<CanvasItem>& out) {
    if (!control->_visible) return;
    const CanvasTransform t = parent * control->placed_transform();
    const Color tint = modulate * control->_modulate;
    out.push_back({control, viewport, layer, control->get_effective_z_index(), t,
                   tint * control->_self_modulate, clip, clipped});
    if (control->_clip_contents) {
        const Rect2 own = bounds_on_canvas(t, control->_size);
        clip = clipped ? clip.intersection(own) : own;
        clipped = true;
    }
    for (std::size_t i = 0; i < control->child_controls().size(); ++i)
        collect(control->child_controls()[i], viewport, layer, t, tint, clip, clipped, out);
}

void Gui::submit_drawing() {
    std::vector<CanvasItem> items = collect_canvas_items();
    std::map<std::pair<const Viewport*, int>, CanvasDrawList> lists;
    for (const CanvasItem& item : items) {
        CanvasDrawList& list = lists[{item.viewport, item.layer}];
        if (item.clipped) list.push_clip(item.clip);
        list.push_transform(item.transform);
        Control* c = item.control;
        c->_draw_list = &list;
        c->_draw_modulate = item.modulate;
        list.set_blend_mode(c->_blend);
        c->_draw();
        list.set_blend_mode(BlendMode::Mix);
        c->_draw_list = nullptr;
        list.pop_transform();
        if (item.clipped) list.pop_clip();
    }
    RenderService& render = RenderService::of(_tree);
    for (auto& [key, list] : lists) render.canvas_submit(key.second, list, key.first);
}

// ------------------------------------------------------------------ input

// The answer is the last control of drawing order under the point that takes the pointer.
Control* Gui::find_control_at(Vector2 point, const Viewport* viewport) {
    flush_layout();
    const Viewport* in = viewport ? viewport : _tree.get_root();
    // Only the tree's viewports hold its controls.
    if (in->get_tree() != &_tree) return nullptr;
    return pick_in(input_of(*in), point);
}

Control* Gui::pick_in(ViewportInput& input, Vector2 point) {
    if (input.picks_serial != _picks_serial || input.moves_serial != _tree.get_moves_serial())
        build_picks(input);
    if (!input.all.may_hold(point)) return nullptr;
    std::size_t at = 0;
    for (const PickRun& run : input.runs) {
        if (!run.may_hold(point)) {
            at = run.end;
            continue;
        }
        for (; at < run.end; ++at)
            if (input.picks[at].has_point(point)) return input.picks[at].control;
    }
    return nullptr;
}

// Drawing order as `collect_canvas_items` makes it (roots by layer, then tree order; then a stable sort by
// layer and z index), reversed.
void Gui::build_picks(ViewportInput& input) {
    struct Placed {
        Control* control;
        int layer;
    };
    std::vector<Placed> roots;
    for (const Root& r : _roots) {
        if (r.control->get_viewport() != input.viewport || (r.layer && !r.layer->is_visible())) continue;
        roots.push_back({r.control, r.layer ? r.layer->get_layer() : 0});
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Placed& a, const Placed& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return b.control->is_greater_than(a.control);
    });
    _pick_scratch.clear();
    for (const Placed& r : roots) collect_picks(r.control, r.layer, CanvasTransform(), 0, {}, false);
    std::stable_sort(_pick_scratch.begin(), _pick_scratch.end(),
                     [](const LayeredPick& a, const LayeredPick& b) {
                         if (a.layer != b.layer) return a.layer < b.layer;
                         return a.z < b.z;
                     });
    input.picks.clear();
    for (auto it = _pick_scratch.rbegin(); it != _pick_scratch.rend(); ++it) input.picks.push_back(it->pick);
    input.runs.clear();
    constexpr float inf = std::numeric_limits<float>::infinity();
    input.all = {Vector2(inf, inf), Vector2(-inf, -inf), true, input.picks.size()};
    for (std::size_t begin = 0; begin < input.picks.size(); begin += kPickRun) {
        PickRun run{Vector2(inf, inf), Vector2(-inf, -inf), true,
                    std::min(begin + kPickRun, input.picks.size())};
        for (std::size_t i = begin; i < run.end; ++i) {
            const Pickable& p = input.picks[i];
            run.bounded = run.bounded && p.moves_only;
            // A corner that is not a number takes no point, and std::min and std::max pass over it.
            const Vector2 end = p.origin + p.size;
            run.low = Vector2(std::min(run.low.x, p.origin.x), std::min(run.low.y, p.origin.y));
            run.high = Vector2(std::max(run.high.x, end.x), std::max(run.high.y, end.y));
        }
        input.runs.push_back(run);
        input.all.bounded = input.all.bounded && run.bounded;
        input.all.low = Vector2(std::min(input.all.low.x, run.low.x), std::min(input.all.low.y, run.low.y));
        input.all.high =
            Vector2(std::max(input.all.high.x, run.high.x), std::max(input.all.high.y, run.high.y));
    }
    input.picks_serial = _picks_serial;
    input.moves_serial = _tree.get_moves_serial();
}

// Visits the controls as `collect` does, with the same transforms, z indices and clipping.
void Gui::collect_picks(Control* control, int layer, const CanvasTransform& parent, int parent_z, Rect2 clip,
                        bool clipped) {
    if (!control->_visible) return;
    const CanvasTransform t = parent * control->placed_transform();
    const int z = control->_z_index + (control->_z_relative ? parent_z : 0);
    if (control->_mouse_filter != Control::MouseFilter::Ignore)
        _pick_scratch.push_back(
            {layer,
             z,
             {t.origin, t.affine_inverse(), t.x_axis == Vector2(1, 0) && t.y_axis == Vector2(0, 1),
              control->_size, clip, clipped, control}});
    if (control->_clip_contents) {
        const Rect2 own = bounds_on_canvas(t, control->_size);
        clip = clipped ? clip.intersection(own) : own;
        clipped = true;
    }
    for (std::size_t i = 0; i < control->child_controls().size(); ++i)
        collect_picks(control->child_controls()[i], layer, t, z, clip, clipped);
}

std::unique_ptr<InputEvent> Gui::transformed(const InputEvent& event, const CanvasTransform& transform) {
    std::unique_ptr<InputEvent> copy;
    with_transformed(event, transform, [&copy](const InputEvent& e) { copy = e.clone(); });
    return copy;
}

inline const CanvasTransform& Gui::to_local(const Control& control) {
    const LocalSpace& kept = _local_space;
    if (kept.control != &control || kept.picks_serial != _picks_serial ||
        kept.moves_serial != _tree.get_moves_serial()) [[unlikely]]
        keep_local_space(control);
    return kept.to_local;
}

// A control may hand the event on into another viewport from its `_gui_input` (a sub-viewport container),
// so the accepted mark of the outer delivery is kept apart. Only handlers of `gui_input`, which may keep the
// event, get a copy on the heap.
bool Gui::deliver(Control* target, const InputEvent& event) {
    const bool outer = std::exchange(_accepted, false);
    Weak<Control> alive = target;
    flush_layout();
    // A copy: a handler may deliver to another control.
    const CanvasTransform local_space = to_local(*target);
    with_transformed(event, local_space, [target](const InputEvent& local) { target->_gui_input(local); });
    if (Control* still = alive.get(); still && still->gui_input.has_connections())
        still->gui_input.emit(transformed(event, local_space));
    return std::exchange(_accepted, outer);
}

void Gui::keep_local_space(const Control& control) {
    _local_space = {&control, _picks_serial, _tree.get_moves_serial(),
                    control.get_global_transform().affine_inverse()};
}

// Inline, with the routing of a motion, which a drag passes through at every step.
[[gnu::always_inline]] inline bool Gui::bubble(const InputEvent& event, Control* target) {
    Weak<Control> at = target;
    while (Control* c = at.get()) {
        Weak<Control> parent = c->_parent_control;
        if (c->get_mouse_filter() != Control::MouseFilter::Ignore) {
            const bool stops = c->get_mouse_filter() == Control::MouseFilter::Stop;
            if (deliver(c, event) || stops) return true;
        }
        at = parent;
    }
    return false;
}

bool Gui::route_pointer(const InputEvent& event, ViewportInput& input, Vector2 position, int finger,
                        bool press, bool release) {
    Pointers& pointers = input.pointers;
    Control* target = nullptr;
    const auto captured = find_finger(pointers.captures, finger);
    const bool held = captured != pointers.captures.end();
    if (!press && held) target = captured->second.get();
    if (!target) {
        flush_layout();
        target = pick_in(input, position);
    }
    // Only an ancestor of the holder may claim its drag.
    if (!press && !release && target && held && target->_parent_control)
        target = claim_drag(pointers, finger, target, position);
    if (press) {
        set_finger(pointers.press_positions, finger, position);
        if (target) {
            set_finger(pointers.captures, finger, Weak<Control>(target));
        } else {
            erase_finger(pointers.captures, finger);
        }
        if (target && target->get_focus_mode() != Control::FocusMode::None) target->grab_focus();
    }
    if (release) {
        erase_finger(pointers.captures, finger);
        erase_finger(pointers.press_positions, finger);
    }
    return target && bubble(event, target);
}

// A drag of a held finger may be taken over by an ancestor of its holder (a scroll container once the
// finger has moved far enough); the holder forgets its press.
Control* Gui::claim_drag(Pointers& pointers, int finger, Control* holder, Vector2 position) {
    const auto press = find_finger(pointers.press_positions, finger);
    if (press == pointers.press_positions.end()) return holder;
    const Vector2 pressed_at = press->second;
    for (Control* c = holder->_parent_control; c; c = c->_parent_control) {
        if (c->_claims_drag(finger, pressed_at, position)) {
            take_over_pointer(finger, c);
            return c;
        }
    }
    return holder;
}

// Inline in route_input, which a drag passes through at every step.
[[gnu::always_inline]] inline bool Gui::route_motion(const InputEvent& event, ViewportInput& input,
                                                     Vector2 position, int finger, Control* under) {
    Pointers& pointers = input.pointers;
    const auto captured = find_finger(pointers.captures, finger);
    const bool held = captured != pointers.captures.end();
    Control* target = held ? captured->second.get() : nullptr;
    if (!target) target = under;
    if (!target) return false;
    // Only an ancestor of the holder may claim its drag.
    if (held && target->_parent_control) target = claim_drag(pointers, finger, target, position);
    return bubble(event, target);
}

// A pointer's record is looked up after the layout is done, since layout handlers may change the
// viewports; the same goes after hover handlers have run.
bool Gui::route_input(const InputEvent& event, Viewport& viewport) {
    if (const auto* touch = event.as<InputEventScreenTouch>()) {
        // The touch may take its own viewport out of the tree.
        Weak<const Viewport> alive = &viewport;
        flush_layout();
        const bool taken = route_pointer(event, input_of(viewport), touch->position, touch->index,
                                         touch->pressed, !touch->pressed);
        if (alive.get() && viewport.is_inside_tree()) {
            flush_layout();
            ViewportInput& input = input_of(viewport);
            set_hover(input.pointers, touch->pressed ? pick_in(input, touch->position) : nullptr);
        }
        return taken;
    }
    // A drag or mouse motion: the hover follows it before it is routed.
    Vector2 position;
    int finger = kMouseCapture;
    if (const auto* drag = event.as<InputEventScreenDrag>()) {
        position = drag->position;
        finger = drag->index;
    } else if (const auto* motion = event.as<InputEventMouseMotion>()) {
        position = motion->position;
    } else if (const auto* button = event.as<InputEventMouseButton>()) {
        const bool left = button->button_index == MouseButton::Left;
        flush_layout();
        return route_pointer(event, input_of(viewport), button->position, kMouseCapture,
                             left && button->pressed, left && !button->pressed);
    } else {
        return route_focus(event);
    }
    flush_layout();
    ViewportInput& input = input_of(viewport);
    Control* under = pick_in(input, position);
    if (set_hover(input.pointers, under)) {
        flush_layout();
        return route_pointer(event, input_of(viewport), position, finger, false, false);
    }
    // Where the hover stays, no handler has run since the search, so routing takes its answer.
    return route_motion(event, input, position, finger, under);
}

bool Gui::route_focus(const InputEvent& event) {
    Control* focus = _focus.get();
    if (focus && focus->is_visible_in_tree() && deliver(focus, event)) return true;
    if (event.is_action_pressed("ui_right", true)) return move_focus(1);
    if (event.is_action_pressed("ui_left", true)) return move_focus(-1);
    return false;
}

// Focus moves through the controls that take it from the keys, in drawing order, wrapping around.
bool Gui::move_focus(int direction) {
    std::vector<Control*> focusable;
    for (const CanvasItem& item : collect_canvas_items()) {
        Control* c = item.control;
        if (c->get_focus_mode() == Control::FocusMode::All && c->is_visible_in_tree()) focusable.push_back(c);
    }
    if (focusable.empty()) return false;
    const auto n = static_cast<int>(focusable.size());
    auto at = std::find(focusable.begin(), focusable.end(), _focus.get());
    int next = 0;
    if (at == focusable.end()) {
        next = direction > 0 ? 0 : n - 1;
    } else {
        next = (static_cast<int>(at - focusable.begin()) + direction + n) % n;
    }
    set_focus(focusable[static_cast<std::size_t>(next)]);
    return true;
}

}  // namespace eng
