#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/property.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/vector2.h"
#include "engine/render/blend_mode.h"
#include "engine/render/canvas_transform.h"
#include "engine/scene/node.h"
#include "engine/scene/property_names.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"

namespace eng {

class CanvasDrawList;
class CanvasLayer;
class Container;
class Gui;
class InputEvent;
class Texture2D;

/// Horizontal placement of text or content inside a control.
enum class HorizontalAlignment : std::uint8_t { Left, Center, Right, Fill };
/// Vertical placement of text or content inside a control.
enum class VerticalAlignment : std::uint8_t { Top, Center, Bottom, Fill };

/// The base of every interface element: a rectangle placed by anchors and offsets inside its parent
/// control (or the viewport), with a minimum size, layout flags for containers, a transform about a
/// pivot, tints, a theme and pointer routing.
///
/// Geometry reads (`get_size`, `get_global_rect`, ...) first finish any layout that is pending in the
/// tree, so they always answer with the laid-out values.
class Control : public Clones<Control, Node> {
public:
    /// Whether the control takes pointer events: stop consumes them, pass lets them go on to the parent
    /// control and then the world, ignore makes the control invisible to the pointer (not its children).
    enum class MouseFilter : std::uint8_t { Stop, Pass, Ignore };
    /// How a container sizes the control: bit flags.
    enum SizeFlags : int {
        SIZE_SHRINK_BEGIN = 0,   ///< at the start, at its minimum size
        SIZE_FILL = 1,           ///< fills its cell
        SIZE_EXPAND = 2,         ///< takes a share of the container's spare room
        SIZE_EXPAND_FILL = 3,    ///< both
        SIZE_SHRINK_CENTER = 4,  ///< centred, at its minimum size
        SIZE_SHRINK_END = 8,     ///< at the end, at its minimum size
    };
    /// Which way a control grows from its anchored rectangle when its minimum size is larger: toward the
    /// left or top, toward the right or bottom, or both ways alike (staying centred on the rectangle).
    enum class GrowDirection : std::uint8_t { Begin, End, Both };
    /// The anchor and offset presets.
    enum class LayoutPreset : std::uint8_t {
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
        CenterLeft,
        CenterTop,
        CenterRight,
        CenterBottom,
        Center,
        LeftWide,
        TopWide,
        RightWide,
        BottomWide,
        VCenterWide,
        HCenterWide,
        FullRect,
    };
    /// Sides of the rectangle.
    enum Side : int { SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM };
    /// Whether the control can take the keyboard focus: never, by a press on it, or also by ui_left/right.
    enum class FocusMode : std::uint8_t { None, Click, All };

    Control();
    /// Copies the control's own fields (not its place in the tree or its connections).
    Control(const Control& other);
    ~Control() override;

    // ---------------------------------------------------------------- placement

    /// An anchor: where on the parent's rectangle (0 = left/top, 1 = right/bottom) a side is measured from.
    float get_anchor(Side side) const { return _anchor[side]; }
    /// Sets an anchor; with `keep_offset` the offset stays and the side moves, otherwise the side stays.
    void set_anchor(Side side, float anchor, bool keep_offset = false);
    /// The distance of a side from its anchor, in pixels.
    float get_offset(Side side) const { return _offset[side]; }
    void set_offset(Side side, float offset);
    /// Sets the anchors of a preset; the offsets stay (so the rectangle moves with the anchors), or with
    /// `keep_rect` they change so that the rectangle stays where it is.
    void set_anchors_preset(LayoutPreset preset, bool keep_rect = false);
    /// Sets the offsets so that the control sits at the preset at its minimum size, plus `margin`.
    void set_offsets_preset(LayoutPreset preset, int margin = 0);
    /// Both: anchors and offsets of a preset (FullRect fills the parent).
    void set_anchors_and_offsets_preset(LayoutPreset preset, int margin = 0);

    /// Top-left corner in the parent's space (before scale and rotation).
    Vector2 get_position() const;
    void set_position(Vector2 position);
    /// Which way the control grows past its offsets to its minimum size, per axis (End by default).
    GrowDirection get_h_grow_direction() const { return _grow[0]; }
    void set_h_grow_direction(GrowDirection direction);
    GrowDirection get_v_grow_direction() const { return _grow[1]; }
    void set_v_grow_direction(GrowDirection direction);

    /// Width and height (never below the combined minimum size).
    Vector2 get_size() const;
    void set_size(Vector2 size);
    /// Position and size.
    Rect2 get_rect() const { return {get_position(), get_size()}; }
    /// Sets position and size together.
    void set_rect(Rect2 rect);
    /// Top-left corner on the canvas.
    Vector2 get_global_position() const;
    void set_global_position(Vector2 position);
    /// The rectangle on the canvas (its bounding box when rotated).
    Rect2 get_global_rect() const;
    /// The size of the rectangle the anchors refer to (the parent control's, or the viewport's).
    Vector2 get_parent_area_size() const;

    /// Scale about the pivot.
    Vector2 get_scale() const { return _scale; }
    void set_scale(Vector2 scale);
    /// Rotation about the pivot, in radians (clockwise on screen).
    float get_rotation() const { return _rotation; }
    void set_rotation(float radians);
    float get_rotation_degrees() const;
    void set_rotation_degrees(float degrees);
    /// The point, from the top-left corner, that scale and rotation turn about.
    Vector2 get_pivot_offset() const { return _pivot; }
    void set_pivot_offset(Vector2 pivot);
    /// From the control's own space to its parent control's (or the canvas for top-level controls).
    CanvasTransform get_transform() const;
    /// From the control's own space to the canvas.
    CanvasTransform get_global_transform() const;
    /// Whether a point in the control's own space lies inside it (its rectangle: searches for the control
    /// under a point test the rectangles they keep).
    bool has_point(Vector2 local_point) const;

    // ---------------------------------------------------------------- sizing

    /// The minimum size set by hand.
    Vector2 get_custom_minimum_size() const { return _custom_min; }
    void set_custom_minimum_size(Vector2 size);
    /// The minimum size the control's content needs.
    Vector2 get_minimum_size() const { return _get_minimum_size(); }
    /// The larger of the content's and the custom minimum size, per axis.
    Vector2 get_combined_minimum_size() const {
        // Inline, as a layout pass asks every child it places and mostly finds the size kept; a size to
        // measure again is asked of the control's class with no call in between.
        if (_min_valid) return _min_cache;
        return keep_combined_minimum_size(_get_minimum_size());
    }
    /// Tells the layout that the content's minimum size may have changed.
    void update_minimum_size() {
        // With nobody to tell, the size is measured when it is next asked for.
        if (!_gui && !_parent_container && !minimum_size_changed.has_connections()) {
            _min_valid = false;
            return;
        }
        tell_minimum_size();
    }
    /// Container flags of each axis (`SizeFlags`).
    int get_h_size_flags() const { return _size_flags[0]; }
    void set_h_size_flags(int flags);
    int get_v_size_flags() const { return _size_flags[1]; }
    void set_v_size_flags(int flags);
    /// The share of spare room an expanding control takes relative to its siblings.
    float get_stretch_ratio() const { return _stretch_ratio; }
    void set_stretch_ratio(float ratio);

    // ---------------------------------------------------------------- look

    /// Shown or hidden (hidden controls take no room in containers and no input).
    bool is_visible() const { return _visible; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Whether the control and every control and canvas layer above it are visible.
    bool is_visible_in_tree() const;
    /// Tint of the control and its children.
    Color get_modulate() const { return _modulate; }
    void set_modulate(Color color);
    /// Tint of the control alone.
    Color get_self_modulate() const { return _self_modulate; }
    void set_self_modulate(Color color);
    /// Drawing order among the controls of one canvas layer: higher draws later (on top).
    int get_z_index() const { return _z_index; }
    void set_z_index(int z);
    /// Whether the z index adds to the parent control's.
    bool is_z_relative() const { return _z_relative; }
    void set_z_as_relative(bool relative);
    /// The z index after adding the parents' where relative.
    int get_effective_z_index() const;
    /// Whether children are cut to the control's rectangle when drawn (and picked).
    bool is_clipping_contents() const { return _clip_contents; }
    void set_clip_contents(bool clip);
    /// How the control's own drawing (not its children's) mixes with what lies below: Add for flashes.
    BlendMode get_blend_mode() const { return _blend; }
    void set_blend_mode(BlendMode mode) { _blend = mode; }

    // ---------------------------------------------------------------- input

    MouseFilter get_mouse_filter() const { return _mouse_filter; }
    void set_mouse_filter(MouseFilter filter);
    FocusMode get_focus_mode() const { return _focus_mode; }
    void set_focus_mode(FocusMode mode);
    /// Takes the keyboard focus (when the focus mode allows it and the control is in the tree).
    void grab_focus();
    /// Gives the focus up.
    void release_focus();
    bool has_focus() const;
    /// Marks the event being handled as taken: it goes to no further control and not to the world.
    void accept_event();
    /// Whether a pointer is over the control.
    bool is_hovered() const;

    // ---------------------------------------------------------------- theme

    /// The theme of this subtree (null: the nearest ancestor's).
    const std::shared_ptr<Theme>& get_theme() const { return _theme; }
    void set_theme(std::shared_ptr<Theme> theme);
    /// A variation of the control's theme type ("button_magenta"); empty for none.
    const std::string& get_theme_type_variation() const { return _type_variation; }
    void set_theme_type_variation(std::string variation);

    /// A colour item for this control, or one of `type` when given; black when none defines it.
    Color get_theme_color(std::string_view name, std::string_view type = {}) const;
    /// A constant item; 0 when none defines it.
    int get_theme_constant(std::string_view name, std::string_view type = {}) const;
    /// A font item; the themes' default font when none defines it.
    std::shared_ptr<Font> get_theme_font(std::string_view name, std::string_view type = {}) const;
    /// A font size item; the themes' default size when none defines it.
    int get_theme_font_size(std::string_view name, std::string_view type = {}) const;
    /// A style box item; an empty box when none defines it.
    std::shared_ptr<StyleBoxFlat> get_theme_stylebox(std::string_view name, std::string_view type = {}) const;
    /// Whether some theme (or an override) defines the item.
    bool has_theme_color(std::string_view name, std::string_view type = {}) const;
    bool has_theme_constant(std::string_view name, std::string_view type = {}) const;

    /// Items of this control alone that win over every theme.
    void add_theme_color_override(std::string_view name, Color color);
    void add_theme_constant_override(std::string_view name, int value);
    void add_theme_font_override(std::string_view name, std::shared_ptr<Font> font);
    void add_theme_font_size_override(std::string_view name, int size);
    void add_theme_stylebox_override(std::string_view name, std::shared_ptr<StyleBoxFlat> box);
    void remove_theme_color_override(std::string_view name);
    void remove_theme_constant_override(std::string_view name);
    void remove_theme_font_size_override(std::string_view name);
    void remove_theme_stylebox_override(std::string_view name);

    // ---------------------------------------------------------------- text

    /// Whether texts the control shows are translation keys (on by default).
    bool is_auto_translating() const { return _auto_translate; }
    void set_auto_translate(bool translate);
    /// The text of `key` in the current locale when the control translates, else `key` itself.
    std::string atr(std::string_view key) const;

    // ---------------------------------------------------------------- drawing helpers for `_draw`

    /// A filled rectangle in the control's own space.
    void draw_rect(Rect2 rect, Color color);
    /// A style box over a rectangle.
    void draw_style_box(const StyleBoxFlat& box, Rect2 rect);
    /// A rectangle whose colour blends between its corners (top-left, top-right, bottom-right, bottom-left).
    void draw_gradient_rect(Rect2 rect, Color top_left, Color top_right, Color bottom_right,
                            Color bottom_left);
    /// The outline of a rectangle, `width` pixels wide inside it.
    void draw_rect_outline(Rect2 rect, Color color, float width = 1.0f);
    /// A texture stretched over a rectangle.
    void draw_texture_rect(const std::shared_ptr<Texture2D>& texture, Rect2 rect,
                           Color modulate = Color::WHITE);
    /// The part `src_uv` (0..1 texture coordinates) of a texture stretched over a rectangle.
    void draw_texture_region(const std::shared_ptr<Texture2D>& texture, Rect2 rect, Rect2 src_uv,
                             Color modulate = Color::WHITE);
    /// One line of text with its baseline starting at `baseline_origin`, each glyph moved by `offset` (given
    /// its pen position on the line) when one is given.
    void draw_string(const Font& font, Vector2 baseline_origin, std::string_view text, int font_size,
                     Color color, const std::function<Vector2(float)>& offset = {});
    /// The list the control draws into during `_draw` (null outside it).
    CanvasDrawList* get_draw_list() const { return _draw_list; }

    // ---------------------------------------------------------------- signals

    /// The size changed.
    Signal<> resized;
    /// The combined minimum size changed.
    Signal<> minimum_size_changed;
    /// A size flag or the stretch ratio changed.
    Signal<> size_flags_changed;
    /// `visible` changed.
    Signal<> visibility_changed;
    /// An input event reached the control (positions in its own space); shared so deferred handlers can
    /// keep it.
    Signal<std::shared_ptr<const InputEvent>> gui_input;
    /// A pointer (mouse or finger) came over the control.
    Signal<> mouse_entered;
    /// The pointer left it.
    Signal<> mouse_exited;
    /// The control took the focus.
    Signal<> focus_entered;
    /// The control lost the focus.
    Signal<> focus_exited;
    /// The look changed (theme, variation or override).
    Signal<> theme_changed;

protected:
    /// The minimum size of the content (none by default).
    virtual Vector2 _get_minimum_size() const { return {}; }
    /// An input event in the control's own space; the control's own reaction.
    virtual void _gui_input(const InputEvent& /*event*/) {}
    /// Draws the control with the drawing helpers, in its own space.
    virtual void _draw() {}
    /// After the look changed.
    virtual void _theme_changed() {}
    /// After the size changed.
    virtual void _resized() {}
    /// After `visible` changed.
    virtual void _visibility_changed() {}
    /// After the focus came or went.
    virtual void _focus_changed() {}
    /// After a pointer came or went.
    virtual void _hover_changed() {}
    /// The theme types of the class, most specific first ("CheckBox", "Button"); see `kThemeTypes`.
    virtual std::span<const std::string_view> _theme_types() const;
    /// After the locale or `auto_translate` changed: texts shown from keys update here.
    virtual void _translation_changed() {}
    /// A pressed pointer was taken over by another control (a scroll drag): forget the press.
    virtual void _pointer_cancelled() {}
    /// Asked for each ancestor of the control holding `finger` while it drags, nearest first (canvas
    /// positions): true takes the finger over from that control.
    virtual bool _claims_drag(int /*finger*/, Vector2 /*press_position*/, Vector2 /*position*/) {
        return false;
    }

    // See Node::_parent_changed
    void _parent_changed() override;
    // See Node::_notification
    void _notification(int what) override;

    /// Finishes any layout pending in the tree (geometry reads do it themselves).
    void flush_layout() const;
    /// The size as it stands, without finishing pending layout (for use while layout runs).
    Vector2 get_current_size() const { return _size; }
    /// The Gui of the tree the control is in (null outside).
    Gui* get_gui() const { return _gui; }
    /// The nearest ancestor control (null for top-level controls).
    Control* get_parent_control() const { return _parent_control; }
    /// Changes whenever the theme items the control looks up may have changed, so that a container can
    /// keep the items it reads in every sort for as long as it stays.
    std::uint32_t get_theme_serial() const { return _theme_serial; }

private:
    friend class Gui;
    friend class Container;

    enum ThemeKind : int { KIND_COLOR, KIND_CONSTANT, KIND_FONT, KIND_FONT_SIZE, KIND_STYLEBOX, KIND_COUNT };

    void on_enter_tree();
    void on_exit_tree();
    void wire_self();
    // The child controls in child order, internal ones too. Found again after the children change, so a
    // walk whose steps may change them reads it again at every step.
    const std::vector<Control*>& child_controls() const {
        if (!_child_controls_valid) find_child_controls();
        return _child_controls;
    }
    void find_child_controls() const;
    // Keeps the combined minimum size of a content measured so until the next update_minimum_size.
    Vector2 keep_combined_minimum_size(Vector2 content) const {
        // The size is returned as it is, not read back from the cache just written.
        const Vector2 combined = content.max(_custom_min);
        _min_cache = combined;
        _min_valid = true;
        return combined;
    }
    // What `get_transform` gives, without finishing pending layout (for walks that have just done so).
    CanvasTransform placed_transform() const {
        if (_rotation == 0.0f && _scale == Vector2(1, 1)) return CanvasTransform::translation(_pos);
        return CanvasTransform::translation(_pos + _pivot) * CanvasTransform::rotation(_rotation) *
               CanvasTransform::scaling(_scale) * CanvasTransform::translation(-_pivot);
    }
    // The children were added, removed or moved.
    void children_changed();
    // Re-checks the minimum size in the next layout pass (a child that is leaving still counts now).
    void recheck_minimum_size();
    // update_minimum_size with someone to tell: measures again and tells them if the size changed.
    void tell_minimum_size();
    Rect2 parent_rect() const;
    // Places the control from anchors and offsets (growing to its minimum size).
    void size_changed();
    // Moves and resizes to `rect` (parent space); tells children and containers, and `gui` of a move alone
    // (the control's own, or its container's, which is the same and which the container has at hand).
    void apply_rect(Vector2 position, Vector2 size, Gui* gui) {
        if (apply_rect_untold(position, size) && gui) gui->picks_changed();
    }
    // apply_rect that leaves a move alone untold, for a container that tells the pick lists once of all the
    // children it moved: true when the control moved and kept its size. Inline, as containers place most of
    // their children where they were.
    bool apply_rect_untold(Vector2 position, Vector2 size) {
        const bool resized_now = size != _size;
        // Bit for bit, in one comparison: a move only tells the pick lists, which a position of the same bits
        // would leave as they are.
        const bool moved_now = std::bit_cast<std::uint64_t>(position) != std::bit_cast<std::uint64_t>(_pos);
        _pos = position;
        _size = size;
        if (resized_now) {
            tell_resized();
            return false;
        }
        return moved_now;
    }
    // After the size changed (and maybe the position).
    void tell_resized();
    // The control's place, look or filter changed in a way that may change which control is under a point.
    void picks_changed() {
        if (_gui) _gui->picks_changed();
    }
    // The offsets that put the control at `position` and `size` inside a parent area of `area`.
    void compute_offsets(Vector2 position, Vector2 size, Vector2 area) {
        _offset[SIDE_LEFT] = position.x - _anchor[SIDE_LEFT] * area.x;
        _offset[SIDE_TOP] = position.y - _anchor[SIDE_TOP] * area.y;
        _offset[SIDE_RIGHT] = position.x + size.x - _anchor[SIDE_RIGHT] * area.x;
        _offset[SIDE_BOTTOM] = position.y + size.y - _anchor[SIDE_BOTTOM] * area.y;
    }
    void propagate_theme_changed();
    // Forgets the items looked up of one kind, or of every kind.
    void forget_theme_items(ThemeKind kind);
    void forget_theme_items();
    void propagate_visibility_changed();
    void theme_types(std::vector<std::string_view>& out, std::string_view type) const;
    template <class T, class Map, class Find>
    const T* lookup(ThemeKind kind, const Map& overrides, std::string_view name, std::string_view type,
                    Find find) const;
    template <class T, class Find>
    const T* search(std::string_view name, const std::vector<std::string_view>& types, Find find) const;
    void draw_tree(CanvasDrawList& list, const CanvasTransform& parent, Color parent_modulate);

    Color _modulate = Color::WHITE;
    Color _self_modulate = Color::WHITE;
    int _z_index = 0;
    bool _z_relative = true;
    bool _clip_contents = false;
    BlendMode _blend = BlendMode::Mix;
    MouseFilter _mouse_filter = MouseFilter::Stop;
    FocusMode _focus_mode = FocusMode::None;

    std::shared_ptr<Theme> _theme;
    std::string _type_variation;
    std::uint64_t _theme_connection = 0;
    struct Overrides {
        std::unordered_map<std::string, Color, StringKeyHash, std::equal_to<>> colors;
        std::unordered_map<std::string, int, StringKeyHash, std::equal_to<>> constants;
        std::unordered_map<std::string, std::shared_ptr<Font>, StringKeyHash, std::equal_to<>> fonts;
        std::unordered_map<std::string, int, StringKeyHash, std::equal_to<>> font_sizes;
        std::unordered_map<std::string, std::shared_ptr<StyleBoxFlat>, StringKeyHash, std::equal_to<>>
            styleboxes;
    };
    Overrides _overrides;
    struct CachedItem {
        std::variant<Color, int, std::shared_ptr<Font>, std::shared_ptr<StyleBoxFlat>> value;
        bool found = false;
    };
    struct CacheEntry {
        std::string key;
        CachedItem item;
    };
    // A control asks for a handful of items, so a short list searched in order beats a hash map.
    mutable std::vector<CacheEntry> _theme_cache[KIND_COUNT];

    mutable std::vector<Control*> _child_controls;
    mutable bool _child_controls_valid = false;
    std::uint64_t _viewport_connection = 0;
    Color _draw_modulate = Color::WHITE;
    CanvasDrawList* _draw_list = nullptr;

    Vector2 _scale{1, 1};
    float _rotation = 0.0f;
    Vector2 _pivot;

    // What a layout pass reads and writes of a control sits together last, from a 16-byte boundary, as
    // objects are allocated on one: the first 73 bytes, all that placing a child in a container reads and
    // writes, so lie within two cache lines wherever the object is, and the rest of what the pass reads
    // of the controls it takes follows them. The measuring fields come last, next to the first fields of
    // the control's class, which it measures with.
    alignas(16) Vector2 _pos;
    Vector2 _size;
    float _anchor[4] = {0, 0, 0, 0};
    float _offset[4] = {0, 0, 0, 0};
    int _size_flags[2] = {SIZE_FILL, SIZE_FILL};
    mutable Vector2 _min_cache;
    Control* _parent_control = nullptr;
    mutable bool _min_valid = false;
    // Set by Container, so that layout can tell containers without a dynamic_cast.
    bool _container = false;
    bool _min_recheck = false;
    bool _sort_pending = false;
    float _stretch_ratio = 1.0f;
    Gui* _gui = nullptr;
    // The number of nodes from the root down to this one, found on entering the tree, where it stays
    // until the control leaves: a layout pass orders its controls by it.
    int _depth = 0;
    // Its place in the Gui's layout queue while it waits there, else -1.
    int _layout_slot = -1;
    Container* _parent_container = nullptr;
    // Counts the times the theme cache was emptied; a kept item with an older count is stale.
    std::uint32_t _theme_serial = 1;
    GrowDirection _grow[2] = {GrowDirection::End, GrowDirection::End};
    bool _visible = true;
    bool _auto_translate = true;
    Vector2 _custom_min;
};

// Inline, as a layout pass queues most of the containers it resizes for the next one; the queue mostly has
// room, as it keeps its storage between passes.
inline void Gui::queue_layout(Control* control) {
    if (control->_layout_slot >= 0) return;
    if (_pending.size() == _pending.capacity()) [[unlikely]] {
        queue_layout_growing(control);
        return;
    }
    control->_layout_slot = int(_pending.size());
    _pending.push_back({control->_depth, control->_layout_slot, control});
}

/// The property handles of Control for tweens and animation tracks.
namespace prop::ui {

/// Tint of the control and its children.
inline constexpr Property<Control, Color> modulate{[](const Control& c) { return c.get_modulate(); },
                                                   [](Control& c, const Color& v) { c.set_modulate(v); },
                                                   "modulate"};
/// Alpha of the tint of the control and its children.
inline constexpr Property<Control, float> modulate_a{[](const Control& c) { return c.get_modulate().a; },
                                                     [](Control& c, const float& v) {
                                                         Color tint = c.get_modulate();
                                                         tint.a = v;
                                                         c.set_modulate(tint);
                                                     },
                                                     "modulate:a"};
/// Tint of the control alone.
inline constexpr Property<Control, Color> self_modulate{
    [](const Control& c) { return c.get_self_modulate(); },
    [](Control& c, const Color& v) { c.set_self_modulate(v); }, "self_modulate"};
/// Visibility (tweens switch it half-way, animation tracks at keys).
inline constexpr Property<Control, bool> visible{[](const Control& c) { return c.is_visible(); },
                                                 [](Control& c, const bool& v) { c.set_visible(v); },
                                                 "visible"};
/// Top-left corner in the parent's space.
inline constexpr Property<Control, Vector2> position{[](const Control& c) { return c.get_position(); },
                                                     [](Control& c, const Vector2& v) { c.set_position(v); },
                                                     "position"};
/// Width and height.
inline constexpr Property<Control, Vector2> size{[](const Control& c) { return c.get_size(); },
                                                 [](Control& c, const Vector2& v) { c.set_size(v); }, "size"};
/// Scale about the pivot.
inline constexpr Property<Control, Vector2> scale{[](const Control& c) { return c.get_scale(); },
                                                  [](Control& c, const Vector2& v) { c.set_scale(v); },
                                                  "scale"};
/// Rotation about the pivot, in radians.
inline constexpr Property<Control, float> rotation{[](const Control& c) { return c.get_rotation(); },
                                                   [](Control& c, const float& v) { c.set_rotation(v); },
                                                   "rotation"};

}  // namespace prop::ui

/// Control's handles by name.
inline const PropertyNames<prop::ui::modulate, prop::ui::modulate_a, prop::ui::self_modulate,
                           prop::ui::visible, prop::ui::position, prop::ui::size, prop::ui::scale,
                           prop::ui::rotation>
    control_property_names;

}  // namespace eng
