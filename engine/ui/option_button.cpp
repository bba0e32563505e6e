/*
 * Keeps a list of items and the index of the chosen one, whose text is copied into the button's
 * own text. A press refills the popup from `_items` and opens it; a pick comes back through
 * index_pressed, which calls select() and then emits item_selected. Calling select() from code
 * changes the choice without that signal. `_selected` is -1 or a valid index, and the getters for
 * the selection index `_items` on that basis.
 */
#include "engine/ui/option_button.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/popup_menu.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"OptionButton", "Button", "Control"};
// Lists open on a layer above every other interface layer.
constexpr int kPopupLayer = 1024;
// get_item_text returns a reference, so a bad index needs an empty string that outlives the call.
const std::string kNoText;
}  // namespace

OptionButton::OptionButton() {
    set_text_alignment(HorizontalAlignment::Left);
    make_popup();
}

void OptionButton::make_popup() {
    auto* layer = add_child(std::make_unique<CanvasLayer>(kPopupLayer), true);
    _list->popup = layer->add_new<PopupMenu>();
    wire_popup();
}

void OptionButton::wire_popup() {
    _list->popup->index_pressed.connect(this, [this](int index) {
        // Selects before emitting, so a handler of item_selected already reads the new choice.
        select(index);
        item_selected.emit(index);
    });
}

PopupMenu* OptionButton::get_popup() {
    // When the pointer is empty, the list is looked for in the layers among the children and its
    // signal is connected again before use.
    if (!_list->popup) {
        for (int i = 0, n = get_child_count(true); i < n && !_list->popup; ++i)
            if (auto* layer = dynamic_cast<CanvasLayer*>(get_child(i, true)))
                _list->popup = layer->find_child_of_type<PopupMenu>(false);
        assert(_list->popup && "an option button without its list");
        wire_popup();
    }
    return _list->popup;
}

std::span<const std::string_view> OptionButton::_theme_types() const {
    return kThemeTypes;
}

bool OptionButton::valid(int index) const {
    if (index >= 0 && index < get_item_count()) return true;
    push_error(str("[GUI] No item ", index, " in an option button of ", get_item_count(), "."));
    return false;
}

void OptionButton::add_item(std::string text, int id) {
    // A negative id is replaced by the item count read before the push, so the third item gets 2.
    _items.push_back({std::move(text), id < 0 ? get_item_count() : id, Variant()});
    // With nothing selected, adding an item selects the first of the list, even if an earlier
    // select(-1) had cleared the choice and the new item stands later.
    if (_selected < 0) select(0);
    update_minimum_size();
}

void OptionButton::clear() {
    _items.clear();
    // Reset with the items, since the old index would point into an empty list.
    _selected = -1;
    set_text("");
}

const std::string& OptionButton::get_item_text(int index) const {
    return valid(index) ? _items[index].text : kNoText;
}

void OptionButton::set_item_text(int index, std::string text) {
    if (!valid(index)) return;
    _items[index].text = std::move(text);
    // The button holds a copy of the text, so renaming the chosen item must refresh it.
    if (index == _selected) set_text(_items[index].text);
    update_minimum_size();
}

int OptionButton::get_item_id(int index) const {
    return valid(index) ? _items[index].id : -1;
}

int OptionButton::get_item_index(int id) const {
    // With duplicate ids the first item wins.
    for (int i = 0; i < get_item_count(); ++i)
        if (_items[i].id == id) return i;
    return -1;
}

Variant OptionButton::get_item_metadata(int index) const {
    return valid(index) ? _items[index].metadata : Variant();
}

void OptionButton::set_item_metadata(int index, Variant metadata) {
    if (valid(index)) _items[index].metadata = std::move(metadata);
}

void OptionButton::set_item_disabled(int index, bool disabled) {
    if (valid(index)) _items[index].disabled = disabled;
}

void OptionButton::select(int index) {
    // -1 passes as "nothing selected"; another index out of range is reported and leaves the
    // choice as it was.
    if (index != -1 && !valid(index)) return;
    _selected = index;
    set_text(index < 0 ? std::string() : _items[index].text);
}

int OptionButton::get_selected_id() const {
    return _selected < 0 ? -1 : _items[_selected].id;
}

Variant OptionButton::get_selected_metadata() const {
    return _selected < 0 ? Variant() : _items[_selected].metadata;
}

void OptionButton::show_popup() {
    PopupMenu* popup = get_popup();
    // Refilled on each opening, so renamed, translated or disabled items show up. Items go in by
    // their order in `_items`, because the index the popup reports is used directly as an index
    // into that list.
    popup->clear();
    for (const Item& item : _items) popup->add_item(atr(item.text), item.id);
    for (int i = 0; i < get_item_count(); ++i) popup->set_item_disabled(i, _items[i].disabled);
    const Rect2 r = get_global_rect();
    // Opens at the button's lower left corner, with the button's width.
    popup->popup_at(Vector2(r.position.x, r.end().y), r.size.x);
}

void OptionButton::_on_pressed() {
    show_popup();
}

float OptionButton::arrow_width() const {
    // A font height of 21 and a margin of 4 give 11 + 4 = 15.
    return std::ceil(get_theme_font("font")->get_height(get_theme_font_size("font_size")) * 0.5f) +
           float(get_theme_constant("arrow_margin"));
}

// As wide as the widest item, so picking one does not resize the button.
Vector2 OptionButton::_get_minimum_size() const {
    Vector2 size = Button::_get_minimum_size();
    const auto font = get_theme_font("font");
    const int font_size = get_theme_font_size("font_size");
    const float current = get_text().empty() ? 0.0f : font->get_string_width(atr(get_text()), font_size);
    float widest = current;
    for (const Item& item : _items)
        widest = std::max(widest, font->get_string_width(atr(item.text), font_size));
    // The button's own minimum is taken to cover the current text already, so only the difference
    // is added: 25 for a current width of 40 and a widest of 65, plus the arrow.
    size.x += std::ceil(widest - current) + arrow_width();
    return size;
}

void OptionButton::_draw() {
    Button::_draw();
    const Vector2 size = get_size();
    // Without its margin, the arrow's width is left; the wedge is half as high.
    const float a = arrow_width() - float(get_theme_constant("arrow_margin"));
    const float x = size.x - get_theme_stylebox("normal")->get_margin(StyleBoxFlat::RIGHT) - a;
    const float y = std::floor((size.y - a * 0.5f) * 0.5f);
    // A small downward wedge from three shrinking bars.
    const Color color = get_theme_color("arrow_color");
    for (int i = 0; i < 3; ++i) {
        // For a = 12 the bars are 12, 8 and 4 wide, inset by 0, 2 and 4, each 2 high and directly
        // below the last.
        const float inset = a * float(i) / 6.0f;
        draw_rect(Rect2(x + inset, y + a * float(i) / 6.0f, a - 2 * inset, a / 6.0f), color);
    }
}

}  // namespace eng
