/*
 * Keeps a control's rectangle, minimum size, theme items and family links in step with each other.
 * Geometry setters write anchors and offsets and then run size_changed, which works out the
 * rectangle from the parent's area; a new size travels down to the child controls, or queues a
 * sort when the control is a container. A new minimum size travels up, from a control to its
 * parent container. Theme changes travel down, since lookups search up through the parent
 * controls. Public geometry getters flush the pending layout first, while the code that places
 * controls reads the stored position and size directly.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/math/math_funcs.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/container.h"
#include "engine/ui/gui.h"
#include "engine/ui/text_drawer.h"

namespace eng {

namespace {

// At namespace scope because _theme_types hands out a span over it, which must outlive the call.
constexpr std::string_view kThemeTypes[] = {"Control"};

// Each value is a fraction of the parent's area: 0 is its left or top edge, 1 its right or bottom
// edge.
struct PresetAnchors {
    float left, top, right, bottom;
};

// Where both anchors of an axis are equal, the parent's size moves the control but does not
// stretch it. CenterTop in a parent 200 wide puts left and right both at 100, so the width comes
// from the offsets and the minimum size alone.
PresetAnchors preset_anchors(Control::LayoutPreset preset) {
    using P = Control::LayoutPreset;
    switch (preset) {
        case P::TopLeft:
            return {0, 0, 0, 0};
        case P::TopRight:
            return {1, 0, 1, 0};
        case P::BottomLeft:
            return {0, 1, 0, 1};
        case P::BottomRight:
            return {1, 1, 1, 1};
        case P::CenterLeft:
            return {0, 0.5f, 0, 0.5f};
        case P::CenterTop:
            return {0.5f, 0, 0.5f, 0};
        case P::CenterRight:
            return {1, 0.5f, 1, 0.5f};
        case P::CenterBottom:
            return {0.5f, 1, 0.5f, 1};
        case P::Center:
            return {0.5f, 0.5f, 0.5f, 0.5f};
        case P::LeftWide:
            return {0, 0, 0, 1};
        case P::TopWide:
            return {0, 0, 1, 0};
        case P::RightWide:
            return {1, 0, 1, 1};
        case P::BottomWide:
            return {0, 1, 1, 1};
        case P::VCenterWide:
            return {0.5f, 0, 0.5f, 1};
        case P::HCenterWide:
            return {0, 0.5f, 1, 0.5f};
        case P::FullRect:
            return {0, 0, 1, 1};
    }
    // Reached only with a value that is none of the enumerators, and then acts as TopLeft. The
    // switch has no default label, so a compiler can warn about an enumerator it misses.
    return {0, 0, 0, 0};
}

}  // namespace

Control::Control() {
    wire_self();
}

// The tree links, the Gui and the viewport connection are not taken over: the copy gets its own
// when it is given a parent and enters a tree.
Control::Control(const Control& other)
    : Clones(other),
      _modulate(other._modulate),
      _self_modulate(other._self_modulate),
      _z_index(other._z_index),
      _z_relative(other._z_relative),
      _clip_contents(other._clip_contents),
      _blend(other._blend),
      _mouse_filter(other._mouse_filter),
      _focus_mode(other._focus_mode),
      _type_variation(other._type_variation),
      _overrides(other._overrides),
      _scale(other._scale),
      _rotation(other._rotation),
      _pivot(other._pivot),
      _stretch_ratio(other._stretch_ratio),
      // Past the original's, so that items a copied container kept from the original count as stale.
      _theme_serial(other._theme_serial + 1),
      _visible(other._visible),
      _auto_translate(other._auto_translate),
      _custom_min(other._custom_min) {
    std::copy(std::begin(other._anchor), std::end(other._anchor), std::begin(_anchor));
    std::copy(std::begin(other._offset), std::end(other._offset), std::begin(_offset));
    std::copy(std::begin(other._size_flags), std::end(other._size_flags), std::begin(_size_flags));
    std::copy(std::begin(other._grow), std::end(other._grow), std::begin(_grow));
    // The copy reports the original's rectangle until something places it.
    _pos = other._pos;
    _size = other._size;
    // The handlers capture the object they were wired for, so the copy needs handlers of its own.
    wire_self();
    // Goes through set_theme instead of copying the pointer, so that the copy has its own
    // connection to the theme's changed signal.
    set_theme(other._theme);
}

// A shared theme can outlive this control, and its handler holds a bare pointer to the control, so
// the connection must go first.
Control::~Control() {
    if (_theme && _theme_connection) _theme->changed.disconnect(_theme_connection);
}

// Enter and exit arrive through the node's own signals, so subclasses that override `_enter_tree` or
// `_exit_tree` need not call up.
void Control::wire_self() {
    tree_entered.connect(this, [this] { on_enter_tree(); });
    tree_exiting.connect(this, [this] { on_exit_tree(); });
    child_order_changed.connect(this, [this] { children_changed(); });
}

std::span<const std::string_view> Control::_theme_types() const {
    return kThemeTypes;
}

// The parents are told here as well as by their order signal, which comes only after the child has
// entered the tree: what runs on entering already finds the child among them.
void Control::_parent_changed() {
    // The old parent is told while _parent_control still points to it; after the assignment below
    // there would be no way to reach it, and its kept list would still hold this control.
    if (_parent_control) _parent_control->children_changed();
    Node* parent = get_parent();
    Control* const previous = _parent_control;
    // A cast of null gives null, so a control taken out of its parent clears both links. A
    // container parent sets both. A parent that is a plain node sets neither, which ends the chain
    // that layout and theme lookups follow.
    _parent_control = dynamic_cast<Control*>(parent);
    _parent_container = dynamic_cast<Container*>(parent);
    if (_parent_control) _parent_control->children_changed();
    // The look comes down through the parent controls' themes. Entering a tree looks again by itself;
    // a move that enters none (out of the tree, or under a control outside it) must say so here.
    if (_parent_control != previous && !(parent && parent->is_inside_tree())) propagate_theme_changed();
}

// Rebuilds the kept list in child order, leaving out children that are not controls. The count and
// the lookup take the same flag, so that their indices agree.
void Control::find_child_controls() const {
    _child_controls.clear();
    for (int i = 0, n = get_child_count(true); i < n; ++i)
        if (auto* child = dynamic_cast<Control*>(get_child(i, true))) _child_controls.push_back(child);
    _child_controls_valid = true;
}

// Only drops what is kept, and the lists are built again when next asked for. One move can
// therefore report twice, from _parent_changed and from the order signal, without harm to the
// result.
void Control::children_changed() {
    _child_controls_valid = false;
    picks_changed();
    // The _container flag is what makes the static_cast valid.
    if (_container) static_cast<Container*>(this)->forget_sortable_children();
}

void Control::on_enter_tree() {
    // Counts this node as well as its ancestors: a control directly under the root gets 2.
    _depth = 0;
    for (const Node* n = this; n; n = n->get_parent()) ++_depth;
    _gui = &get_tree()->service<Gui>();
    _gui->control_entered(this);
    // Only a control with no parent control follows the viewport's size. The others hear of a new
    // size from their parent, in tell_resized.
    if (!_parent_control) {
        if (Viewport* vp = get_viewport()) {
            _viewport_connection = vp->size_changed.connect(this, [this] { size_changed(); });
        }
    }
    // Items looked up before entering may have come from other ancestors, so they go before
    // _theme_changed can read them.
    forget_theme_items();
    // With no kept size, tell_minimum_size has nothing to compare with and so cannot return early
    // on a size measured under the old theme.
    _min_valid = false;
    _theme_changed();
    update_minimum_size();
    // A child of a container is placed by the container's sort, not by its own anchors.
    if (!_parent_container) size_changed();
}

// Undoes on_enter_tree. The Gui is let go last, as the calls before need it; from then on
// flush_layout does nothing and has_focus is false.
void Control::on_exit_tree() {
    if (_viewport_connection) {
        if (Viewport* vp = get_viewport()) vp->size_changed.disconnect(_viewport_connection);
        _viewport_connection = 0;
    }
    if (_gui) {
        // A slot below zero means that the control is not queued. A queued one must leave the
        // queue before it leaves the tree, or the next pass would still take it.
        if (_layout_slot >= 0) _gui->forget_layout(this);
        _gui->control_exited(this);
    }
    _gui = nullptr;
}

// ------------------------------------------------------------------ placement

void Control::flush_layout() const {
    // Const, so that getters can call it: a getter that runs while a sort is pending still answers
    // with the settled geometry. Code that runs as part of placing reads _pos and _size instead.
    if (_gui && _gui->has_pending_layout()) _gui->flush_layout();
}

// Does not flush the layout, as size_changed relies on it while controls are being placed. With
// neither a parent control nor a viewport the area is empty, so anchors add nothing and the
// offsets alone give the rectangle.
Rect2 Control::parent_rect() const {
    if (_parent_control) return Rect2(Vector2(), _parent_control->_size);
    if (is_inside_tree()) {
        if (Viewport* vp = get_viewport()) return vp->get_visible_rect();
    }
    return {};
}

Vector2 Control::get_parent_area_size() const {
    flush_layout();
    return parent_rect().size;
}

// Turns anchors and offsets into a rectangle. In a parent 200 wide, anchors of 0.5 with offsets
// -20 and 20 give 80 to 120, a width of 40. With a minimum width of 60 the spare is 20, and the
// left edge becomes 80 growing to the end, 60 growing to the beginning and 70 growing both ways.
void Control::size_changed() {
    const Vector2 area = parent_rect().size;
    Vector2 begin(_anchor[SIDE_LEFT] * area.x + _offset[SIDE_LEFT],
                  _anchor[SIDE_TOP] * area.y + _offset[SIDE_TOP]);
    Vector2 end(_anchor[SIDE_RIGHT] * area.x + _offset[SIDE_RIGHT],
                _anchor[SIDE_BOTTOM] * area.y + _offset[SIDE_BOTTOM]);
    // A rectangle smaller than the minimum grows by its grow direction.
    const Vector2 size = (end - begin).max(get_combined_minimum_size());
    // Never negative, since size is at least the anchored size on each axis; zero leaves the
    // beginning where it was, whatever the direction.
    const Vector2 spare = size - (end - begin);
    auto grown_begin = [](float at, float extra, GrowDirection direction) {
        switch (direction) {
            case GrowDirection::Begin:
                return at - extra;
            case GrowDirection::Both:
                return at - extra / 2.0f;
            case GrowDirection::End:
                break;
        }
        return at;
    };
    apply_rect(Vector2(grown_begin(begin.x, spare.x, _grow[0]), grown_begin(begin.y, spare.y, _grow[1])),
               size, _gui);
}

void Control::set_h_grow_direction(GrowDirection direction) {
    _grow[0] = direction;
    size_changed();
}

void Control::set_v_grow_direction(GrowDirection direction) {
    _grow[1] = direction;
    size_changed();
}

// The control's own hook and signal run before the children hear of the new size, so what they
// change is already in place when the children are laid out.
void Control::tell_resized() {
    picks_changed();
    _resized();
    resized.emit();
    // A container's children ignore their anchors, so they wait for the sort and are not resized
    // here.
    if (_container) {
        static_cast<Container*>(this)->queue_sort();
        return;
    }
    // Walks by index and asks for the list again at each step, because a child's resize handler
    // may add or remove children and so rebuild the list. Iterators into it would then be invalid.
    for (std::size_t i = 0; i < child_controls().size(); ++i) child_controls()[i]->size_changed();
}

// Unless keep_offset is set, the offset takes up the anchor's move so that the edge stays put. In
// a parent 200 wide, moving the left anchor from 0 to 1 with an offset of 30 gives 30 - 200 =
// -170, and 200 - 170 is again 30.
void Control::set_anchor(Side side, float anchor, bool keep_offset) {
    const float area = side == SIDE_LEFT || side == SIDE_RIGHT ? parent_rect().size.x : parent_rect().size.y;
    // Must come before the assignment below, as it needs the old anchor.
    if (!keep_offset) _offset[side] += (_anchor[side] - anchor) * area;
    _anchor[side] = anchor;
    size_changed();
}

void Control::set_offset(Side side, float offset) {
    _offset[side] = offset;
    size_changed();
}

// With keep_rect each offset takes up its anchor's move, as in set_anchor; without it the offsets
// keep their numbers and the control jumps with the anchors.
void Control::set_anchors_preset(LayoutPreset preset, bool keep_rect) {
    const PresetAnchors a = preset_anchors(preset);
    // Indexed by Side, so the order here must match the values of SIDE_LEFT, SIDE_TOP, SIDE_RIGHT
    // and SIDE_BOTTOM.
    const float values[4] = {a.left, a.top, a.right, a.bottom};
    const Vector2 area = parent_rect().size;
    for (int s = 0; s < 4; ++s) {
        const float extent = s == SIDE_LEFT || s == SIDE_RIGHT ? area.x : area.y;
        if (keep_rect) _offset[s] += (_anchor[s] - values[s]) * extent;
        _anchor[s] = values[s];
    }
    // Once after all four sides, so that no rectangle is worked out from a mix of old and new
    // anchors.
    size_changed();
}

// Writes offsets only, and they are right only if the anchors are already those of the same
// preset. For BottomRight with a margin of 10, an area 200 wide and a minimum of 50, the edges are
// 140 and 190, stored as offsets -60 and -10.
void Control::set_offsets_preset(LayoutPreset preset, int margin) {
    const PresetAnchors a = preset_anchors(preset);
    const Vector2 area = parent_rect().size;
    const Vector2 min = get_combined_minimum_size();
    const float m = static_cast<float>(margin);
    // Each axis: begin-anchored presets sit at the start, end-anchored at the end, half-anchored centred.
    auto axis = [&](float anchor_begin, float anchor_end, float extent, float min_extent, float& begin,
                    float& end) {
        float b = 0.0f;
        float e = 0.0f;
        // Tested first, because a stretched axis also begins at 0 and would otherwise be taken for
        // a begin-anchored one and get the minimum size.
        if (anchor_begin == 0.0f && anchor_end == 1.0f) {
            b = m;
            e = extent - m;
        } else if (anchor_begin == 0.0f) {
            b = m;
            e = m + min_extent;
        } else if (anchor_begin == 1.0f) {
            b = extent - m - min_extent;
            e = extent - m;
        } else {
            // The margin plays no part on a centred axis: 200 with a minimum of 50 gives 75 to
            // 125, stored as offsets -25 and 25.
            b = (extent - min_extent) * 0.5f;
            e = b + min_extent;
        }
        // The reverse of the sum in size_changed, which adds the anchor's share of the area back.
        begin = b - anchor_begin * extent;
        end = e - anchor_end * extent;
    };
    axis(a.left, a.right, area.x, min.x, _offset[SIDE_LEFT], _offset[SIDE_RIGHT]);
    axis(a.top, a.bottom, area.y, min.y, _offset[SIDE_TOP], _offset[SIDE_BOTTOM]);
    size_changed();
}

// Writes the anchors directly and leaves size_changed to set_offsets_preset, so the control is
// placed once, with anchors and offsets that belong together.
void Control::set_anchors_and_offsets_preset(LayoutPreset preset, int margin) {
    const PresetAnchors a = preset_anchors(preset);
    _anchor[SIDE_LEFT] = a.left;
    _anchor[SIDE_TOP] = a.top;
    _anchor[SIDE_RIGHT] = a.right;
    _anchor[SIDE_BOTTOM] = a.bottom;
    set_offsets_preset(preset, margin);
}

Vector2 Control::get_position() const {
    flush_layout();
    return _pos;
}

// The position is not stored directly but goes through the offsets, so size_changed still applies
// the minimum size and the grow directions. Under a container the next sort places the control
// again.
void Control::set_position(Vector2 position) {
    compute_offsets(position, _size, parent_rect().size);
    size_changed();
}

Vector2 Control::get_size() const {
    flush_layout();
    return _size;
}

void Control::set_size(Vector2 size) {
    compute_offsets(_pos, size, parent_rect().size);
    size_changed();
}

void Control::set_rect(Rect2 rect) {
    compute_offsets(rect.position, rect.size, parent_rect().size);
    size_changed();
}

Vector2 Control::get_global_position() const {
    return get_global_transform().xform(Vector2());
}

// Takes the point into the parent's space and then allows for the control's own transform. If
// scale or rotation puts the visible corner 10 to the left of _pos, the shift is -10 and the
// position is set 10 further right.
void Control::set_global_position(Vector2 position) {
    const CanvasTransform parent =
        _parent_control ? _parent_control->get_global_transform() : CanvasTransform();
    const Vector2 local = parent.affine_inverse().xform(position);
    // The pivot transform moves the top-left corner when scaled or turned; undo that part.
    const Vector2 corner_shift = get_transform().xform(Vector2()) - _pos;
    set_position(local - corner_shift);
}

// Gives the upright box around the four transformed corners, which is larger than the control when
// it is turned at an angle. A 100 by 20 control turned a quarter, under parents without scale or
// rotation, gives a box 20 wide and 100 high.
Rect2 Control::get_global_rect() const {
    // Comes before _size is read, since it flushes the layout and that may change the size.
    const CanvasTransform t = get_global_transform();
    const Vector2 s = _size;
    Rect2 box(t.xform(Vector2()), Vector2());
    box = box.expand(t.xform(Vector2(s.x, 0))).expand(t.xform(Vector2(0, s.y))).expand(t.xform(s));
    return box;
}

// Scale, rotation and pivot only change how the placed rectangle is shown and picked. The layout
// does not see them, so no size_changed is needed.
void Control::set_scale(Vector2 scale) {
    _scale = scale;
    picks_changed();
}

void Control::set_rotation(float radians) {
    _rotation = radians;
    picks_changed();
}

float Control::get_rotation_degrees() const {
    return rad_to_deg(_rotation);
}

void Control::set_rotation_degrees(float degrees) {
    _rotation = deg_to_rad(degrees);
    picks_changed();
}

void Control::set_pivot_offset(Vector2 pivot) {
    _pivot = pivot;
    picks_changed();
}

CanvasTransform Control::get_transform() const {
    flush_layout();
    return placed_transform();
}

// The local transform stands on the right, so a point passes through it first and then through
// each parent. The chain ends at the first parent that is not a control, and that node's own
// transform takes no part.
CanvasTransform Control::get_global_transform() const {
    const CanvasTransform local = get_transform();
    return _parent_control ? _parent_control->get_global_transform() * local : local;
}

bool Control::has_point(Vector2 local_point) const {
    return Rect2(Vector2(), _size).has_point(local_point);
}

// ------------------------------------------------------------------ sizing

void Control::set_custom_minimum_size(Vector2 size) {
    if (size == _custom_min) return;
    _custom_min = size;
    update_minimum_size();
}

// If a size was kept, it is measured again at once and an equal result ends the matter, so a
// change that makes no difference does not climb the tree. If none was kept there is nothing to
// compare with, and the change is always told.
void Control::tell_minimum_size() {
    const bool had = _min_valid;
    const Vector2 old = _min_cache;
    _min_valid = false;
    if (had && get_combined_minimum_size() == old) return;
    if (_gui) _gui->queue_layout(this);
    minimum_size_changed.emit();
    if (_parent_container) {
        // The parent must place its children again even if its own minimum stays the same, so the
        // sort is asked for apart from the new measure that follows.
        _parent_container->child_changed();
        _parent_container->update_minimum_size();
    }
}

// Measures nothing here; it only marks the control and queues it for the layout. Outside a tree
// only the mark is left.
void Control::recheck_minimum_size() {
    _min_recheck = true;
    if (_gui) _gui->queue_layout(this);
}

// Index 0 is the horizontal axis and 1 the vertical. Flags and stretch ratio decide how a
// container shares out its room, so the parent is asked for a sort but not for a new minimum size.
void Control::set_h_size_flags(int flags) {
    if (_size_flags[0] == flags) return;
    _size_flags[0] = flags;
    size_flags_changed.emit();
    if (_parent_container) _parent_container->child_changed();
}

void Control::set_v_size_flags(int flags) {
    if (_size_flags[1] == flags) return;
    _size_flags[1] = flags;
    size_flags_changed.emit();
    if (_parent_container) _parent_container->child_changed();
}

void Control::set_stretch_ratio(float ratio) {
    if (_stretch_ratio == ratio) return;
    _stretch_ratio = ratio;
    size_flags_changed.emit();
    if (_parent_container) _parent_container->child_changed();
}

// ------------------------------------------------------------------ look

void Control::set_visible(bool visible) {
    if (_visible == visible) return;
    _visible = visible;
    picks_changed();
    // The container's kept list holds visible children only, so it is dropped before any handler
    // below can make the container read it.
    if (_parent_container) _parent_container->forget_sortable_children();
    if (_gui && !visible) _gui->control_hidden(this);
    propagate_visibility_changed();
    // Showing or hiding a child changes the room its container needs and where its siblings go.
    // Under any other parent the siblings are not affected.
    if (_parent_container) {
        _parent_container->update_minimum_size();
        _parent_container->queue_sort();
    }
}

void Control::propagate_visibility_changed() {
    _visibility_changed();
    visibility_changed.emit();
    for (std::size_t i = 0; i < child_controls().size(); ++i) {
        Control* child = child_controls()[i];
        // A hidden child stays unseen whatever its parent does, so nothing changes for it or for
        // what lies below it.
        if (child->_visible) child->propagate_visibility_changed();
    }
}

// Walks all nodes, not just parent controls, so a plain node in between does not end the search. A
// canvas layer does: its own visibility decides, and controls above it do not count.
bool Control::is_visible_in_tree() const {
    if (!is_inside_tree()) return false;
    for (const Node* n = this; n; n = n->get_parent()) {
        if (const auto* c = dynamic_cast<const Control*>(n)) {
            if (!c->_visible) return false;
        } else if (const auto* layer = dynamic_cast<const CanvasLayer*>(n)) {
            return layer->is_visible();
        }
    }
    return true;
}

// Colour has no bearing on what the mouse hits, so unlike the z, clip and filter setters this
// leaves the pick lists alone.
void Control::set_modulate(Color color) {
    _modulate = color;
}

void Control::set_self_modulate(Color color) {
    _self_modulate = color;
}

void Control::set_z_index(int z) {
    _z_index = z;
    picks_changed();
}

void Control::set_z_as_relative(bool relative) {
    _z_relative = relative;
    picks_changed();
}

void Control::set_clip_contents(bool clip) {
    _clip_contents = clip;
    picks_changed();
}

// Adds parents' indices for as long as the control at hand is relative. With 2 on this control, 3
// on its parent and 10 on a grandparent that is not relative, the result is 15; if the parent were
// not relative it would be 5.
int Control::get_effective_z_index() const {
    int z = _z_index;
    for (const Control* c = this; c->_z_relative && c->_parent_control; c = c->_parent_control)
        z += c->_parent_control->_z_index;
    return z;
}

// ------------------------------------------------------------------ input

void Control::set_mouse_filter(MouseFilter filter) {
    _mouse_filter = filter;
    picks_changed();
}

void Control::set_focus_mode(FocusMode mode) {
    _focus_mode = mode;
    if (mode == FocusMode::None && has_focus()) release_focus();
}

// Does nothing, without a word, when the control takes no focus, is outside a tree or cannot be
// seen.
void Control::grab_focus() {
    if (_focus_mode == FocusMode::None || !_gui || !is_visible_in_tree()) return;
    _gui->set_focus(this);
}

void Control::release_focus() {
    // has_focus is true only with a Gui, so the pointer needs no test of its own.
    if (has_focus()) _gui->set_focus(nullptr);
}

bool Control::has_focus() const {
    return _gui && _gui->get_focus_owner() == this;
}

void Control::accept_event() {
    if (_gui) _gui->accept();
}

bool Control::is_hovered() const {
    return _gui && _gui->get_hovered(get_viewport()) == this;
}

// ------------------------------------------------------------------ theme

void Control::set_theme(std::shared_ptr<Theme> theme) {
    if (_theme == theme) return;
    // The old theme may live on in other controls, and must stop calling this one before the
    // pointer to it is replaced.
    if (_theme && _theme_connection) _theme->changed.disconnect(_theme_connection);
    // Zero means not connected; a leftover number would make the destructor disconnect from a
    // theme it was never connected to.
    _theme_connection = 0;
    _theme = std::move(theme);
    if (_theme) _theme_connection = _theme->changed.connect(this, [this] { propagate_theme_changed(); });
    propagate_theme_changed();
}

void Control::set_theme_type_variation(std::string variation) {
    if (_type_variation == variation) return;
    _type_variation = std::move(variation);
    propagate_theme_changed();
}

void Control::propagate_theme_changed() {
    // Comes first, so that the lookups made by _theme_changed and by the handlers find the new
    // items and not the kept ones.
    forget_theme_items();
    _theme_changed();
    theme_changed.emit();
    update_minimum_size();
    // Hidden children and those with a theme of their own are told too, because a lookup their
    // theme cannot answer goes on to the ancestors.
    for (std::size_t i = 0; i < child_controls().size(); ++i) child_controls()[i]->propagate_theme_changed();
}

// The serial lets whoever holds items read earlier see that they are stale. Clearing also ends the
// life of the entries that lookup returned pointers to.
void Control::forget_theme_items(ThemeKind kind) {
    _theme_cache[kind].clear();
    ++_theme_serial;
}

void Control::forget_theme_items() {
    for (auto& cache : _theme_cache) cache.clear();
    ++_theme_serial;
}

// The types to search, in order: the variation chain of `type` (or of this control's variation), then,
// for this control's own lookups, its class types.
void Control::theme_types(std::vector<std::string_view>& out, std::string_view type) const {
    // Asks the nearest theme that knows a base for this type, and the default theme last. It is
    // asked anew for each link, so a chain may start in one theme and go on in another.
    auto base_of = [this](std::string_view t) {
        for (const Control* owner = this; owner; owner = owner->_parent_control) {
            if (!owner->_theme) continue;
            std::string_view base = owner->_theme->get_type_variation_base(t);
            if (!base.empty()) return base;
        }
        return Theme::get_default()->get_type_variation_base(t);
    };
    std::string_view start = type.empty() ? std::string_view(_type_variation) : type;
    // A variation chain longer than this is a loop in the theme data.
    constexpr int kMaxVariationDepth = 8;
    // With A based on B and B based on A, the list gets A, B, A, B and so on up to eight entries,
    // and then the walk stops.
    for (int depth = 0; !start.empty() && depth < kMaxVariationDepth; ++depth) {
        out.push_back(start);
        start = base_of(start);
    }
    // A caller that names a type gets that type and its bases only, never this control's class
    // types.
    if (type.empty()) {
        for (std::string_view t : _theme_types()) out.push_back(t);
    }
}

// Themes are the outer loop and types the inner one, so a nearer theme wins even with a later
// type. With types X then Y, an item for Y in the parent's theme goes before one for X in the
// grandparent's.
template <class T, class Find>
const T* Control::search(std::string_view name, const std::vector<std::string_view>& types, Find find) const {
    for (const Control* owner = this; owner; owner = owner->_parent_control) {
        if (!owner->_theme) continue;
        for (std::string_view t : types)
            if (const T* item = ((*owner->_theme).*find)(name, t)) return item;
    }
    const Theme& fallback = *Theme::get_default();
    for (std::string_view t : types)
        if (const T* item = (fallback.*find)(name, t)) return item;
    return nullptr;
}

// Answers from the kept items where it can, and otherwise searches the overrides and then the
// themes. T must be the same for every call with one kind, since the kept value is read back as T.
template <class T, class Map, class Find>
const T* Control::lookup(ThemeKind kind, const Map& overrides, std::string_view name, std::string_view type,
                         Find find) const {
    std::string key_storage;
    std::string_view key = name;
    // A lookup with a type is kept apart from one without: type Label and name font give the key
    // Label/font, while no type gives just font.
    if (!type.empty()) {
        key_storage.reserve(type.size() + 1 + name.size());
        key_storage.append(type).append("/").append(name);
        key = key_storage;
    }
    auto& cache = _theme_cache[kind];
    auto cached =
        std::find_if(cache.begin(), cache.end(), [key](const CacheEntry& e) { return e.key == key; });
    if (cached == cache.end()) {
        CachedItem item;
        const T* found = nullptr;
        // Overrides belong to this control's own look, so a lookup that names a type passes them
        // by.
        if (type.empty()) {
            auto it = overrides.find(name);
            if (it != overrides.end()) found = &it->second;
        }
        std::vector<std::string_view> types;
        if (!found) {
            theme_types(types, type);
            found = search<T>(name, types, find);
        }
        if (found) {
            item.found = true;
            item.value = *found;
        }
        // A miss is kept as well, with found left false, so that asking again for an absent item
        // does not search all the themes each time.
        cache.push_back({std::string(key), std::move(item)});
        // Adding an entry may move the whole vector, so the iterator from the search above can no
        // longer be used.
        cached = cache.end() - 1;
    }
    // Points into the cache, and holds only until the next entry is added or the cache is cleared.
    // The getters therefore copy the value at once.
    return cached->item.found ? &std::get<T>(cached->item.value) : nullptr;
}

Color Control::get_theme_color(std::string_view name, std::string_view type) const {
    const Color* c = lookup<Color>(KIND_COLOR, _overrides.colors, name, type, &Theme::find_color);
    return c ? *c : Color::BLACK;
}

// A missing constant and one set to 0 both give 0; has_theme_constant tells them apart.
int Control::get_theme_constant(std::string_view name, std::string_view type) const {
    const int* v = lookup<int>(KIND_CONSTANT, _overrides.constants, name, type, &Theme::find_constant);
    return v ? *v : 0;
}

// A font found under the name, even in the default theme, goes before the default font of a nearer
// theme. A null font counts as missing.
std::shared_ptr<Font> Control::get_theme_font(std::string_view name, std::string_view type) const {
    const auto* f = lookup<std::shared_ptr<Font>>(KIND_FONT, _overrides.fonts, name, type, &Theme::find_font);
    if (f && *f) return *f;
    for (const Control* owner = this; owner; owner = owner->_parent_control)
        if (owner->_theme && owner->_theme->get_default_font()) return owner->_theme->get_default_font();
    return Theme::get_default()->get_default_font();
}

int Control::get_theme_font_size(std::string_view name, std::string_view type) const {
    const int* s = lookup<int>(KIND_FONT_SIZE, _overrides.font_sizes, name, type, &Theme::find_font_size);
    // Zero or less counts as not set. An override of 0 hides the named sizes of the themes too, as
    // lookup stops at the override, so the answer is then a default size.
    if (s && *s > 0) return *s;
    for (const Control* owner = this; owner; owner = owner->_parent_control)
        if (owner->_theme && owner->_theme->get_default_font_size() > 0)
            return owner->_theme->get_default_font_size();
    return Theme::get_default()->get_default_font_size();
}

std::shared_ptr<StyleBoxFlat> Control::get_theme_stylebox(std::string_view name,
                                                          std::string_view type) const {
    const auto* b = lookup<std::shared_ptr<StyleBoxFlat>>(KIND_STYLEBOX, _overrides.styleboxes, name, type,
                                                          &Theme::find_stylebox);
    if (b && *b) return *b;
    // One box shared by all controls that lack a style, so a change made to it through one of them
    // would show in all.
    static const std::shared_ptr<StyleBoxFlat> empty = StyleBoxFlat::make_empty();
    return empty;
}

bool Control::has_theme_color(std::string_view name, std::string_view type) const {
    return lookup<Color>(KIND_COLOR, _overrides.colors, name, type, &Theme::find_color) != nullptr;
}

bool Control::has_theme_constant(std::string_view name, std::string_view type) const {
    return lookup<int>(KIND_CONSTANT, _overrides.constants, name, type, &Theme::find_constant) != nullptr;
}

namespace {
// Looks up by view and builds a string only for a name that is new.
template <class Map, class V>
void put(Map& map, std::string_view name, V value) {
    auto it = map.find(name);
    if (it == map.end()) {
        map.emplace(std::string(name), std::move(value));
    } else {
        it->second = std::move(value);
    }
}
template <class Map>
void drop(Map& map, std::string_view name) {
    auto it = map.find(name);
    if (it != map.end()) map.erase(it);
}
}  // namespace

// A colour takes up no room, so unlike the other overrides this one does not ask for a new minimum
// size.
void Control::add_theme_color_override(std::string_view name, Color color) {
    put(_overrides.colors, name, color);
    forget_theme_items(KIND_COLOR);
    _theme_changed();
}

void Control::add_theme_constant_override(std::string_view name, int value) {
    put(_overrides.constants, name, value);
    forget_theme_items(KIND_CONSTANT);
    _theme_changed();
    update_minimum_size();
    // A constant may move a container's children while its minimum size stays the same, and then
    // tell_minimum_size tells nobody; hence a sort is asked for here.
    if (_container) static_cast<Container*>(this)->queue_sort();
}

void Control::add_theme_font_override(std::string_view name, std::shared_ptr<Font> font) {
    put(_overrides.fonts, name, std::move(font));
    forget_theme_items(KIND_FONT);
    _theme_changed();
    update_minimum_size();
}

void Control::add_theme_font_size_override(std::string_view name, int size) {
    put(_overrides.font_sizes, name, size);
    forget_theme_items(KIND_FONT_SIZE);
    _theme_changed();
    update_minimum_size();
}

// A null box is still an override: lookup finds it and stops there, so get_theme_stylebox gives
// the empty box and not the one from the themes.
void Control::add_theme_stylebox_override(std::string_view name, std::shared_ptr<StyleBoxFlat> box) {
    put(_overrides.styleboxes, name, std::move(box));
    forget_theme_items(KIND_STYLEBOX);
    _theme_changed();
    update_minimum_size();
}

// With the kept colours dropped, the next lookup falls through to the themes. A name that was
// never overridden changes nothing but still runs _theme_changed.
void Control::remove_theme_color_override(std::string_view name) {
    drop(_overrides.colors, name);
    forget_theme_items(KIND_COLOR);
    _theme_changed();
}

void Control::remove_theme_constant_override(std::string_view name) {
    drop(_overrides.constants, name);
    forget_theme_items(KIND_CONSTANT);
    _theme_changed();
    update_minimum_size();
    if (_container) static_cast<Container*>(this)->queue_sort();
}

void Control::remove_theme_font_size_override(std::string_view name) {
    drop(_overrides.font_sizes, name);
    forget_theme_items(KIND_FONT_SIZE);
    _theme_changed();
    update_minimum_size();
}

void Control::remove_theme_stylebox_override(std::string_view name) {
    drop(_overrides.styleboxes, name);
    forget_theme_items(KIND_STYLEBOX);
    _theme_changed();
    update_minimum_size();
}

// ------------------------------------------------------------------ text

void Control::set_auto_translate(bool translate) {
    if (_auto_translate == translate) return;
    _auto_translate = translate;
    // Text already translated, or left as its key, has to be made again under the new setting.
    _translation_changed();
}

std::string Control::atr(std::string_view key) const {
    return _auto_translate ? TranslationServer::translate(key) : std::string(key);
}

void Control::_notification(int what) {
    if (what == NOTIFICATION_TRANSLATION_CHANGED) _translation_changed();
}

// ------------------------------------------------------------------ drawing

void Control::draw_rect(Rect2 rect, Color color) {
    assert(_draw_list && "drawing outside _draw");
    _draw_list->draw_rect(rect, color * _draw_modulate);
}

// Corners run clockwise from the top left, so the bottom right colour comes before the bottom
// left; points, texture coordinates and colours must keep the same order.
void Control::draw_gradient_rect(Rect2 rect, Color top_left, Color top_right, Color bottom_right,
                                 Color bottom_left) {
    assert(_draw_list && "drawing outside _draw");
    const Vector2 p[4] = {
        rect.position, {rect.end().x, rect.position.y}, rect.end(), {rect.position.x, rect.end().y}};
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Color c[4] = {top_left * _draw_modulate, top_right * _draw_modulate, bottom_right * _draw_modulate,
                        bottom_left * _draw_modulate};
    _draw_list->draw_quad(nullptr, p, uv, c);
}

// Four bars inside the rectangle. The side bars are shorter by the width at each end, so that no
// corner is painted twice, which would show with a translucent colour. For 100 by 50 and a width
// of 2, the top and bottom are 100 by 2 and the sides 2 by 46.
void Control::draw_rect_outline(Rect2 rect, Color color, float width) {
    assert(_draw_list && "drawing outside _draw");
    const Color c = color * _draw_modulate;
    _draw_list->draw_rect(Rect2(rect.position, Vector2(rect.size.x, width)), c);
    _draw_list->draw_rect(Rect2(rect.position.x, rect.end().y - width, rect.size.x, width), c);
    _draw_list->draw_rect(Rect2(rect.position.x, rect.position.y + width, width, rect.size.y - 2 * width), c);
    _draw_list->draw_rect(
        Rect2(rect.end().x - width, rect.position.y + width, width, rect.size.y - 2 * width), c);
}

void Control::draw_style_box(const StyleBoxFlat& box, Rect2 rect) {
    assert(_draw_list && "drawing outside _draw");
    box.draw(*_draw_list, rect, _draw_modulate);
}

// The source rectangle from 0 to 1 covers the whole texture. A null texture draws nothing.
void Control::draw_texture_rect(const std::shared_ptr<Texture2D>& texture, Rect2 rect, Color modulate) {
    assert(_draw_list && "drawing outside _draw");
    if (texture) _draw_list->draw_texture_rect(texture, rect, Rect2(0, 0, 1, 1), modulate * _draw_modulate);
}

// src_uv is in fractions of the texture, not pixels: a position of 0.5, 0 and a size of 0.5, 1
// take its right half.
void Control::draw_texture_region(const std::shared_ptr<Texture2D>& texture, Rect2 rect, Rect2 src_uv,
                                  Color modulate) {
    assert(_draw_list && "drawing outside _draw");
    if (texture) _draw_list->draw_texture_rect(texture, rect, src_uv, modulate * _draw_modulate);
}

void Control::draw_string(const Font& font, Vector2 baseline_origin, std::string_view text, int font_size,
                          Color color, const std::function<Vector2(float)>& offset) {
    assert(_draw_list && "drawing outside _draw");
    TextDrawer::draw_line(*_draw_list, font, baseline_origin, text, font_size, color * _draw_modulate,
                          offset);
}

}  // namespace eng
