/*
 * Stores look items in one map per kind, keyed first by type and then by name, and fills the
 * default theme through the same public setters. An item setter goes through `set_in`, which
 * writes the value and emits `changed`; a finder goes through `find_in`, which only reads and
 * answers null when the item is absent. A finder looks at exactly the type it is given: it does
 * not follow variations, so a caller that wants the base type's item asks
 * `get_type_variation_base` for the next type to try. The default theme is built once and then
 * shared.
 */
#include "engine/ui/theme.h"

namespace eng {

namespace {

// Makes a new box on each call, so no two items share one and changing the box of one type leaves
// the others alone. The margins come in pairs: `margin_h` goes left and right, `margin_v` top and
// bottom.
std::shared_ptr<StyleBoxFlat> flat(Color bg, float margin_h, float margin_v, float radius = 3.0f) {
    auto box = std::make_shared<StyleBoxFlat>(bg);
    box->set_content_margin(StyleBoxFlat::LEFT, margin_h);
    box->set_content_margin(StyleBoxFlat::RIGHT, margin_h);
    box->set_content_margin(StyleBoxFlat::TOP, margin_v);
    box->set_content_margin(StyleBoxFlat::BOTTOM, margin_v);
    box->set_corner_radius(radius);
    return box;
}

// The centre is not drawn, so what lies beneath stays visible inside the border, and the zero
// content margins keep the outline from asking for space of its own.
std::shared_ptr<StyleBoxFlat> outline(Color color, float width, float radius = 3.0f) {
    auto box = std::make_shared<StyleBoxFlat>();
    box->set_draw_center(false);
    box->set_border_color(color);
    box->set_border_width_all(width);
    box->set_content_margin_all(0.0f);
    box->set_corner_radius(radius);
    return box;
}

// The button look shared by every kind of button.
void add_button_look(Theme& t, std::string_view type) {
    const Color text(0.875f, 0.875f, 0.875f);
    const Color bright(0.95f, 0.95f, 0.95f);
    // The five state boxes keep the same 8 by 4 margins, so a button's content does not shift and
    // its size does not change as it moves between states. Keep them equal when editing one.
    t.set_stylebox("normal", type, flat({0.1f, 0.1f, 0.1f, 0.6f}, 8, 4));
    t.set_stylebox("hover", type, flat({0.225f, 0.225f, 0.225f, 0.6f}, 8, 4));
    t.set_stylebox("pressed", type, flat({0.0f, 0.0f, 0.0f, 0.6f}, 8, 4));
    t.set_stylebox("hover_pressed", type, flat({0.05f, 0.05f, 0.05f, 0.6f}, 8, 4));
    t.set_stylebox("disabled", type, flat({0.1f, 0.1f, 0.1f, 0.3f}, 8, 4));
    t.set_stylebox("focus", type, outline({1, 1, 1, 0.75f}, 2));
    t.set_color("font_color", type, text);
    t.set_color("font_hover_color", type, bright);
    t.set_color("font_pressed_color", type, Color::WHITE);
    t.set_color("font_hover_pressed_color", type, Color::WHITE);
    t.set_color("font_focus_color", type, bright);
    t.set_color("font_disabled_color", type, text.with_alpha(0.5f));
    t.set_color("icon_normal_color", type, Color::WHITE);
    t.set_color("icon_hover_color", type, Color::WHITE);
    t.set_color("icon_pressed_color", type, Color::WHITE);
    t.set_color("icon_hover_pressed_color", type, Color::WHITE);
    t.set_color("icon_disabled_color", type, Color(1, 1, 1, 0.4f));
    t.set_constant("h_separation", type, 4);
}

std::shared_ptr<Theme> build_default() {
    auto t = std::make_shared<Theme>();
    t->set_default_font(Font::get_default(Font::Style::Regular));
    t->set_default_font_size(16);
    const Color panel_bg(0.13f, 0.14f, 0.17f, 1.0f);
    const Color accent(0.44f, 0.73f, 0.98f);

    t->set_color("font_color", "Label", Color::WHITE);
    t->set_constant("line_spacing", "Label", 3);
    t->set_stylebox("normal", "Label", StyleBoxFlat::make_empty());

    // Must run before the next loop: "CheckBox" and "CheckButton" first get the full button look,
    // then have some of it replaced.
    for (std::string_view type : {"Button", "OptionButton", "CheckBox", "CheckButton"})
        add_button_look(*t, type);
    for (std::string_view type : {"CheckBox", "CheckButton"}) {
        // Overwrites the five state boxes that `add_button_look` has just set, since a second
        // write to the same name and type replaces the first. The "focus" outline and the font and
        // icon colours are not in this list, so they stay as the buttons have them.
        for (std::string_view state : {"normal", "hover", "pressed", "hover_pressed", "disabled"})
            t->set_stylebox(state, type, StyleBoxFlat::make_empty(4));
        t->set_color("check_off_color", type, Color(0.5f, 0.5f, 0.5f));
        t->set_color("check_on_color", type, accent);
        t->set_color("check_mark_color", type, Color::WHITE);
        t->set_constant("check_size", type, 20);
    }
    t->set_color("arrow_color", "OptionButton", Color(0.875f, 0.875f, 0.875f));
    t->set_constant("arrow_margin", "OptionButton", 4);

    t->set_stylebox("panel", "PopupMenu", flat(panel_bg, 4, 4));
    t->set_stylebox("hover", "PopupMenu", flat({0.225f, 0.225f, 0.225f, 1.0f}, 8, 4, 2));
    t->set_color("font_color", "PopupMenu", Color(0.875f, 0.875f, 0.875f));
    t->set_color("font_hover_color", "PopupMenu", Color::WHITE);
    t->set_color("font_disabled_color", "PopupMenu", Color(0.875f, 0.875f, 0.875f, 0.4f));
    t->set_constant("v_separation", "PopupMenu", 4);

    t->set_stylebox("panel", "Panel", flat(panel_bg, 0, 0));
    t->set_stylebox("panel", "PanelContainer", flat(panel_bg, 0, 0));
    t->set_stylebox("panel", "TabContainer", flat(panel_bg, 4, 4, 0));
    // The selected tab uses the same colour as the "panel" box above, so the two read as one
    // surface. The three tab boxes share their margins, which keeps a tab's size steady when its
    // state changes.
    t->set_stylebox("tab_selected", "TabContainer", flat(panel_bg, 10, 4));
    t->set_stylebox("tab_unselected", "TabContainer", flat({0.1f, 0.1f, 0.1f, 0.6f}, 10, 4));
    t->set_stylebox("tab_disabled", "TabContainer", flat({0.1f, 0.1f, 0.1f, 0.3f}, 10, 4));
    t->set_color("font_selected_color", "TabContainer", Color::WHITE);
    t->set_color("font_unselected_color", "TabContainer", Color(0.7f, 0.7f, 0.7f));
    t->set_color("font_disabled_color", "TabContainer", Color(0.7f, 0.7f, 0.7f, 0.5f));
    t->set_constant("side_margin", "TabContainer", 8);

    for (std::string_view type : {"BoxContainer", "HBoxContainer", "VBoxContainer"})
        t->set_constant("separation", type, 4);
    t->set_constant("h_separation", "GridContainer", 4);
    t->set_constant("v_separation", "GridContainer", 4);
    for (std::string_view side : {"margin_left", "margin_top", "margin_right", "margin_bottom"})
        t->set_constant(side, "MarginContainer", 0);
    for (std::string_view type : {"HSeparator", "VSeparator"}) {
        t->set_constant("separation", type, 4);
        t->set_color("color", type, Color(1, 1, 1, 0.25f));
        t->set_constant("thickness", type, 1);
    }

    for (std::string_view type : {"HScrollBar", "VScrollBar"}) {
        t->set_stylebox("scroll", type, flat({0.1f, 0.1f, 0.1f, 0.4f}, 4, 4, 4));
        t->set_stylebox("grabber", type, flat({1, 1, 1, 0.4f}, 4, 4, 4));
        t->set_stylebox("grabber_pressed", type, flat({1, 1, 1, 0.8f}, 4, 4, 4));
    }

    t->set_stylebox("slider", "HSlider", flat({0.1f, 0.1f, 0.1f, 0.8f}, 0, 2, 2));
    t->set_stylebox("grabber_area", "HSlider", flat(accent.with_alpha(0.8f), 0, 2, 2));
    t->set_color("grabber_color", "HSlider", Color::WHITE);
    t->set_color("grabber_disabled_color", "HSlider", Color(0.6f, 0.6f, 0.6f));
    t->set_color("tick_color", "HSlider", Color(1, 1, 1, 0.5f));
    t->set_constant("grabber_size", "HSlider", 20);

    t->set_stylebox("background", "ProgressBar", flat({0.1f, 0.1f, 0.1f, 0.6f}, 2, 2));
    t->set_stylebox("fill", "ProgressBar", flat(accent, 2, 2));
    t->set_color("font_color", "ProgressBar", Color(0.95f, 0.95f, 0.95f));

    // "normal" and "read_only" differ only in opacity, 0.6 against 0.3; with equal margins the
    // text stays in place when the state changes.
    t->set_stylebox("normal", "LineEdit", flat({0.1f, 0.1f, 0.1f, 0.6f}, 6, 4));
    t->set_stylebox("focus", "LineEdit", outline(accent, 2));
    t->set_stylebox("read_only", "LineEdit", flat({0.1f, 0.1f, 0.1f, 0.3f}, 6, 4));
    t->set_color("font_color", "LineEdit", Color(0.875f, 0.875f, 0.875f));
    t->set_color("font_placeholder_color", "LineEdit", Color(0.875f, 0.875f, 0.875f, 0.6f));
    t->set_color("caret_color", "LineEdit", Color(0.95f, 0.95f, 0.95f));
    t->set_constant("minimum_character_width", "LineEdit", 4);
    t->set_constant("caret_width", "LineEdit", 1);

    t->set_color("default_color", "RichTextLabel", Color::WHITE);
    t->set_constant("line_separation", "RichTextLabel", 0);
    t->set_stylebox("normal", "RichTextLabel", StyleBoxFlat::make_empty());
    t->set_font("normal_font", "RichTextLabel", Font::get_default(Font::Style::Regular));
    t->set_font("bold_font", "RichTextLabel", Font::get_default(Font::Style::Bold));
    t->set_font("italics_font", "RichTextLabel", Font::get_default(Font::Style::Italic));
    t->set_font("bold_italics_font", "RichTextLabel", Font::get_default(Font::Style::BoldItalic));
    // These sizes repeat the default font size set at the top. As explicit items they do not
    // follow it: raising the default to 20 leaves them at 16 until this line changes too.
    for (std::string_view size :
         {"normal_font_size", "bold_font_size", "italics_font_size", "bold_italics_font_size"})
        t->set_font_size(size, "RichTextLabel", 16);

    t->set_constant("sv_width", "ColorPicker", 256);
    t->set_constant("sv_height", "ColorPicker", 256);
    t->set_constant("h_width", "ColorPicker", 30);
    t->set_constant("separation", "ColorPicker", 8);
    return t;
}

}  // namespace

std::shared_ptr<Theme> Theme::get_default() {
    // Built on the first call; the language guarantees that a local static is initialised once
    // even when threads race. Each caller gets the same mutable object, so a setter called on it
    // changes the look for all its users.
    static std::shared_ptr<Theme> theme = build_default();
    return theme;
}

// Null means that either the type or the name is unknown. The pointer leads into the map itself:
// it survives inserts, because unordered_map nodes do not move on a rehash, but a later set of the
// same item changes the value behind it.
template <class T>
const T* Theme::find_in(const Items<T>& items, std::string_view name, std::string_view type) {
    auto by_type = items.find(type);
    if (by_type == items.end()) return nullptr;
    auto found = by_type->second.find(name);
    return found == by_type->second.end() ? nullptr : &found->second;
}

template <class T>
void Theme::set_in(Items<T>& items, std::string_view name, std::string_view type, T value) {
    // Looks up by view first, so a `std::string` key is built only when the type or the name is
    // new.
    auto by_type = items.find(type);
    if (by_type == items.end())
        by_type = items.emplace(std::string(type), typename Items<T>::mapped_type{}).first;
    auto found = by_type->second.find(name);
    if (found == by_type->second.end()) {
        by_type->second.emplace(std::string(name), std::move(value));
    } else {
        found->second = std::move(value);
    }
    // Emitted on each write, even when the new value equals the old one.
    changed.emit();
}

void Theme::set_color(std::string_view name, std::string_view type, Color color) {
    set_in(_colors, name, type, color);
}
const Color* Theme::find_color(std::string_view name, std::string_view type) const {
    return find_in(_colors, name, type);
}
void Theme::set_constant(std::string_view name, std::string_view type, int value) {
    set_in(_constants, name, type, value);
}
const int* Theme::find_constant(std::string_view name, std::string_view type) const {
    return find_in(_constants, name, type);
}
void Theme::set_font(std::string_view name, std::string_view type, std::shared_ptr<Font> font) {
    set_in(_fonts, name, type, std::move(font));
}
// The result has two levels: a null pointer means no such item, while a pointer to a null
// `shared_ptr` means the item was set to no font. Check both before use. `find_stylebox` works the
// same way.
const std::shared_ptr<Font>* Theme::find_font(std::string_view name, std::string_view type) const {
    return find_in(_fonts, name, type);
}
void Theme::set_font_size(std::string_view name, std::string_view type, int size) {
    set_in(_font_sizes, name, type, size);
}
const int* Theme::find_font_size(std::string_view name, std::string_view type) const {
    return find_in(_font_sizes, name, type);
}
void Theme::set_stylebox(std::string_view name, std::string_view type, std::shared_ptr<StyleBoxFlat> box) {
    set_in(_styleboxes, name, type, std::move(box));
}
const std::shared_ptr<StyleBoxFlat>* Theme::find_stylebox(std::string_view name,
                                                          std::string_view type) const {
    return find_in(_styleboxes, name, type);
}

void Theme::set_type_variation(std::string_view variation, std::string_view base_type) {
    // One base per variation: naming the same variation again replaces its base. Neither type
    // needs to have items yet, and a loop of variations is not detected.
    _variations[std::string(variation)] = std::string(base_type);
    changed.emit();
}

std::string_view Theme::get_type_variation_base(std::string_view type) const {
    auto found = _variations.find(type);
    // Gives one step only, so a variation of a variation takes one call per level. The view points
    // at the stored string and must not be kept past a later `set_type_variation` for the same
    // name.
    return found == _variations.end() ? std::string_view() : std::string_view(found->second);
}

void Theme::set_default_font(std::shared_ptr<Font> font) {
    _default_font = std::move(font);
    changed.emit();
}

void Theme::set_default_font_size(int size) {
    _default_font_size = size;
    changed.emit();
}

}  // namespace eng
