/*
 * Edits a UTF-8 string at a caret that is counted in characters, not bytes. Each cut or insertion
 * turns the caret into a byte offset by walking the text from its start. Typing goes through
 * _gui_input and reports through edited(), while set_text changes the text silently. Code that
 * shortens the text must also keep `_caret` between 0 and length(), as the drawing and the key
 * handling rely on it.
 */
#include "engine/ui/line_edit.h"

#include <algorithm>
#include <cmath>

#include "engine/events/input_event.h"
#include "engine/text/font.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"LineEdit", "Control"};

// The first `count` characters of UTF-8 text.
std::string first_chars(std::string_view text, int count) {
    // `pos` moves by whole characters, so the cut never splits a multi-byte one. A count past the
    // end returns the whole text, and zero or less returns an empty string.
    std::size_t pos = 0;
    for (int i = 0; i < count && pos < text.size(); ++i) utf8_next(text, pos);
    return std::string(text.substr(0, pos));
}
}  // namespace

LineEdit::LineEdit() {
    set_focus_mode(FocusMode::All);
    set_mouse_filter(MouseFilter::Stop);
}

std::span<const std::string_view> LineEdit::_theme_types() const {
    return kThemeTypes;
}

int LineEdit::length() const {
    return static_cast<int>(utf8_length(_text));
}

std::size_t LineEdit::byte_at(int column) const {
    // The prefix's size is the offset: in "aéb", where é takes two bytes, column 2 is byte 3.
    return first_chars(_text, column).size();
}

void LineEdit::set_text(std::string text) {
    _text = _max_length > 0 ? first_chars(text, _max_length) : std::move(text);
    // A shorter text pulls the caret back to its end; otherwise the caret keeps its column.
    _caret = std::min(_caret, length());
}

void LineEdit::set_max_length(int length) {
    _max_length = std::max(0, length);
    // Setting the text again cuts it to the new limit and brings the caret along, without
    // text_changed.
    if (_max_length > 0) set_text(_text);
}

void LineEdit::set_caret_column(int column) {
    _caret = std::clamp(column, 0, length());
}

void LineEdit::edited() {
    text_changed.emit(_text);
}

Vector2 LineEdit::_get_minimum_size() const {
    const auto font = get_theme_font("font");
    const int size = get_theme_font_size("font_size");
    // The width depends on the font and the theme constant, not on the text, so typing does not
    // resize the field.
    const float width =
        font->get_char_advance(U'M', size) * float(get_theme_constant("minimum_character_width"));
    return Vector2(std::ceil(width), std::ceil(font->get_height(size))) +
           get_theme_stylebox("normal")->get_minimum_size();
}

void LineEdit::_gui_input(const InputEvent& event) {
    if (const auto* touch = event.as<InputEventScreenTouch>()) {
        if (!touch->pressed) return;
        accept_event();
        grab_focus();
        // The caret goes to the character boundary nearest the tap.
        const auto font = get_theme_font("font");
        const int size = get_theme_font_size("font_size");
        const float x = touch->position.x - get_theme_stylebox("normal")->get_margin(StyleBoxFlat::LEFT);
        int best = 0;
        // Starts with column 0, whose distance is that of the left edge. For boundaries at 0, 10
        // and 18 and a tap at 13 the distances are 13, 3 and 5, so the caret goes to 1. A tie
        // keeps the earlier column.
        float best_distance = std::abs(x);
        for (int i = 1; i <= length(); ++i) {
            const float d = std::abs(font->get_string_width(first_chars(_text, i), size) - x);
            if (d < best_distance) {
                best = i;
                best_distance = d;
            }
        }
        _caret = best;
        return;
    }
    const auto* key = event.as<InputEventKey>();
    if (!key || !key->pressed || !has_focus()) return;
    switch (key->keycode) {
        case Key::Left:
            _caret = std::max(0, _caret - 1);
            break;
        case Key::Right:
            _caret = std::min(length(), _caret + 1);
            break;
        case Key::Home:
            _caret = 0;
            break;
        case Key::End:
            _caret = length();
            break;
        case Key::Enter:
        case Key::KpEnter:
            text_submitted.emit(_text);
            break;
        case Key::Backspace:
            if (_editable && _caret > 0) {
                // Both offsets are read before the caret moves. In "aéb" with the caret at 2 they
                // are 1 and 3, so the two bytes of é go together.
                _text.erase(byte_at(_caret - 1), byte_at(_caret) - byte_at(_caret - 1));
                --_caret;
                // Emitted after the caret is updated, so a handler sees text and caret that agree.
                edited();
            }
            break;
        case Key::Delete:
            if (_editable && _caret < length()) {
                // Removes the character after the caret, which therefore keeps its column.
                _text.erase(byte_at(_caret), byte_at(_caret + 1) - byte_at(_caret));
                edited();
            }
            break;
        default:
            // Control characters never go into the text.
            if (!_editable || key->unicode < 0x20 || key->unicode == 0x7F) return;
            // A full field still accepts the key but drops the character; the control characters
            // above return without accepting.
            if (_max_length > 0 && length() >= _max_length) {
                accept_event();
                return;
            }
            std::string typed;
            utf8_append(typed, key->unicode);
            _text.insert(byte_at(_caret), typed);
            ++_caret;
            edited();
            break;
    }
    // Reached also when a handled key changed nothing, such as Backspace at column 0.
    accept_event();
}

void LineEdit::_draw() {
    const Vector2 size = get_size();
    const auto box = get_theme_stylebox(_editable ? "normal" : "read_only");
    draw_style_box(*box, Rect2(Vector2(), size));
    if (has_focus()) draw_style_box(*get_theme_stylebox("focus"), Rect2(Vector2(), size));
    const Rect2 area = box->content_rect(Rect2(Vector2(), size));
    const auto font = get_theme_font("font");
    const int font_size = get_theme_font_size("font_size");
    const float top = area.position.y + std::floor((area.size.y - font->get_height(font_size)) * 0.5f);
    const float baseline = top + font->get_ascent(font_size);
    if (_text.empty()) {
        draw_string(*font, Vector2(area.position.x, baseline), _placeholder, font_size,
                    get_theme_color("font_placeholder_color"));
    } else {
        draw_string(*font, Vector2(area.position.x, baseline), _text, font_size,
                    get_theme_color("font_color"));
    }
    if (has_focus() && _editable) {
        // The caret stands after the width of the characters before it, measured with the same
        // font and size as the drawn text.
        const float x = area.position.x + font->get_string_width(first_chars(_text, _caret), font_size);
        draw_rect(Rect2(x, top, float(get_theme_constant("caret_width")), font->get_height(font_size)),
                  get_theme_color("caret_color"));
    }
}

}  // namespace eng
