/*
 * Shows a list of rows inside a control that spans its parent area, so touches outside the list
 * reach it too. Opening measures the items and stores the panel rectangle, which hit testing and
 * drawing then both read, so they agree on where the rows are. A press remembers the row under the
 * finger; a release on that same row closes the list and then emits the pick. Rows have equal
 * height, taken from the theme on each use.
 */
#include "engine/ui/popup_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/events/input_event.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"PopupMenu", "Control"};
const std::string kNoText;
}  // namespace

PopupMenu::PopupMenu() {
    set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    set_visible(false);
}

std::span<const std::string_view> PopupMenu::_theme_types() const {
    return kThemeTypes;
}

bool PopupMenu::valid(int index) const {
    if (index >= 0 && index < get_item_count()) return true;
    push_error(str("[GUI] No item ", index, " in a popup of ", get_item_count(), "."));
    return false;
}

void PopupMenu::add_item(std::string text, int id) {
    // The count is read before the push, so it equals the new item's index: the third item added
    // with a negative id gets 2.
    _items.push_back({std::move(text), id < 0 ? get_item_count() : id});
}

void PopupMenu::clear() {
    _items.clear();
}

const std::string& PopupMenu::get_item_text(int index) const {
    return valid(index) ? _items[index].text : kNoText;
}

int PopupMenu::get_item_id(int index) const {
    return valid(index) ? _items[index].id : -1;
}

void PopupMenu::set_item_disabled(int index, bool disabled) {
    if (valid(index)) _items[index].disabled = disabled;
}

bool PopupMenu::is_item_disabled(int index) const {
    return valid(index) && _items[index].disabled;
}

float PopupMenu::item_height() const {
    return std::ceil(get_theme_font("font")->get_height(get_theme_font_size("font_size"))) +
           float(get_theme_constant("v_separation"));
}

void PopupMenu::popup_at(Vector2 position, float min_width) {
    const auto font = get_theme_font("font");
    const int size = get_theme_font_size("font_size");
    const auto box = get_theme_stylebox("panel");
    const auto hover = get_theme_stylebox("hover");
    float width = min_width;
    for (const Item& item : _items)
        width = std::max(width, std::ceil(font->get_string_width(item.text, size)) +
                                    hover->get_minimum_size().x + box->get_minimum_size().x);
    // Row height already includes the separation, so each row carries its own share and the hit
    // test needs no gaps.
    const float height = item_height() * float(_items.size()) + box->get_minimum_size().y;
    const Vector2 screen = get_parent_area_size();
    // Kept on screen: moved up when it would run off the bottom, left when off the right.
    Vector2 at = position;
    // With a screen 600 high and a list 200 high, y 500 becomes 400. A list taller than the screen
    // starts at 0, so its first rows stay visible.
    if (at.y + height > screen.y) at.y = std::max(0.0f, screen.y - height);
    if (at.x + width > screen.x) at.x = std::max(0.0f, screen.x - width);
    _panel = Rect2(at, Vector2(width, height));
    // Forgets the row pressed in an earlier showing, which would otherwise be drawn lit.
    _pressed_item = -1;
    set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    show();
}

int PopupMenu::get_item_at(Vector2 point) const {
    const Rect2 inner = get_theme_stylebox("panel")->content_rect(_panel);
    if (!inner.has_point(point)) return -1;
    // With rows 30 high, a point 65 below the inner top gives 2. The range check covers an empty
    // list and points past the last row.
    const int index = static_cast<int>((point.y - inner.position.y) / item_height());
    return index >= 0 && index < get_item_count() ? index : -1;
}

void PopupMenu::close() {
    hide();
    popup_hide.emit();
}

void PopupMenu::_gui_input(const InputEvent& event) {
    const auto* touch = event.as<InputEventScreenTouch>();
    if (!touch) return;
    accept_event();
    if (touch->pressed) {
        _pressed_item = get_item_at(touch->position);
        // A press outside closes at once, while one on the panel's own margin does nothing and
        // leaves the list open.
        if (!_panel.has_point(touch->position)) close();
        return;
    }
    const int index = get_item_at(touch->position);
    // The release must land on the row that was pressed, so sliding off cancels the pick. Lifting
    // on a disabled row leaves the list open.
    if (index < 0 || index != _pressed_item || _items[index].disabled) return;
    // The id is copied before any signal goes out, since a handler may change the items.
    const int id = _items[index].id;
    // Handlers of each signal may delete this menu, so the weak handle is checked again before
    // members are touched after an emit.
    Weak<PopupMenu> alive = this;
    close();
    if (!alive.get()) return;
    id_pressed.emit(id);
    if (alive.get()) index_pressed.emit(index);
}

void PopupMenu::_draw() {
    const auto box = get_theme_stylebox("panel");
    draw_style_box(*box, _panel);
    const Rect2 inner = box->content_rect(_panel);
    const auto font = get_theme_font("font");
    const int size = get_theme_font_size("font_size");
    const auto hover = get_theme_stylebox("hover");
    const float h = item_height();
    for (int i = 0; i < get_item_count(); ++i) {
        const Rect2 row(inner.position.x, inner.position.y + h * float(i), inner.size.x, h);
        const bool lit = i == _pressed_item && !_items[i].disabled;
        if (lit) draw_style_box(*hover, row);
        const Rect2 text = hover->content_rect(row);
        // Centres the text in its row, rounding the gap down: 30 of room and a 21 high font leave
        // 4 above. Drawing takes a baseline, hence the ascent added below.
        const float top = text.position.y + std::floor((text.size.y - font->get_height(size)) * 0.5f);
        const Color color = get_theme_color(_items[i].disabled ? "font_disabled_color"
                                            : lit              ? "font_hover_color"
                                                               : "font_color");
        draw_string(*font, Vector2(text.position.x, top + font->get_ascent(size)), _items[i].text, size,
                    color);
    }
}

}  // namespace eng
