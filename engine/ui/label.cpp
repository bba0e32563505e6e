#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/translation_server.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"Label", "Control"};

// std::ceil without SSE4.1 goes through an integer and back, a long wait at the end of every measure. A
// size between 0 and 2^23 is rounded to a whole number in the float unit by adding and taking away 2^23,
// and a step up where that fell below gives the same value.
float ceil_size(float x) {
    if (!(x > 0.0f && x < 0x1p23f)) return std::ceil(x);
    const float rounded = (x + 0x1p23f) - 0x1p23f;
    return rounded + (rounded < x ? 1.0f : 0.0f);
}
}  // namespace

Label::Label() {
    set_mouse_filter(MouseFilter::Ignore);
}

Label::Label(std::string text) : Label() {
    _text = std::move(text);
}

std::span<const std::string_view> Label::_theme_types() const {
    return kThemeTypes;
}

void Label::text_changed() {
    _lines.invalidate();
    update_minimum_size();
}

void Label::set_text(std::string_view text) {
    // A new text mostly differs in its length or first byte, found without a call to compare the rest.
    const bool same = _text.size() == text.size() && (text.empty() || (_text[0] == text[0] && _text == text));
    if (same) return;
    if (text.size() <= _text.size()) {
        // Copied over the old text and cut to length, with none of assign's search for room; a view of the
        // old text may overlap it, which move allows.
        std::char_traits<char>::move(_text.data(), text.data(), text.size());
        _text.resize(text.size());
    } else {
        _text.assign(text);
    }
    text_changed();
}

void Label::set_autowrap_mode(AutowrapMode mode) {
    if (_autowrap == mode) return;
    _autowrap = mode;
    text_changed();
}

void Label::set_text_overrun_behavior(OverrunBehavior behavior) {
    if (_overrun == behavior) return;
    _overrun = behavior;
    text_changed();
}

void Label::set_horizontal_alignment(HorizontalAlignment alignment) {
    _h_align = alignment;
}

void Label::set_vertical_alignment(VerticalAlignment alignment) {
    _v_align = alignment;
}

void Label::_resized() {
    if (_autowrap != AutowrapMode::Off) text_changed();
}

void Label::_theme_changed() {
    _look_valid = false;
    _lines.invalidate();
}

const Label::Look& Label::look_up() const {
    _look.font = get_theme_font("font");
    _look.box = get_theme_stylebox("normal");
    _look.font_size = get_theme_font_size("font_size");
    _look.font_height = _look.font->get_height(_look.font_size);
    _look.one_line_height = ceil_size(_look.font_height);
    _look.line_spacing = float(get_theme_constant("line_spacing"));
    _look_valid = true;
    return _look;
}

const std::vector<std::string>& Label::get_lines() const {
    return lines_for(look());
}

const std::vector<std::string>& Label::lines_for(const Look& look) const {
    const float width = std::max(0.0f, get_current_size().x - look.box->get_minimum_size().x);
    return _lines.get(*look.font, look.font_size, width, _autowrap, [this] { return atr(_text); });
}

float Label::get_line_height() const {
    const Look& l = look();
    return l.font_height + l.line_spacing;
}

Vector2 Label::_get_minimum_size() const {
    const Look& l = look();
    float width = 0.0f;
    std::size_t count = 0;
    if (_autowrap == AutowrapMode::Off) {
        // Unwrapped lines are the text's paragraphs: measured straight from it, without breaking it into
        // lines that only drawing needs.
        const std::string_view shown =
            is_auto_translating() ? TranslationServer::translate_view(_text) : std::string_view(_text);
        if (_overrun == OverrunBehavior::NoTrimming) {
            const LinesWidth measured = l.font->get_lines_width(shown, l.font_size);
            width = measured.widest;
            count = measured.lines;
        } else {
            count = std::size_t(std::count(shown.begin(), shown.end(), '\n')) + 1;
        }
    } else {
        // Wrapped text fits any width, so only its height is a minimum.
        count = lines_for(l).size();
    }
    // One line adds no spacing, and is the common case.
    if (count == 1) return Vector2(ceil_size(width), l.one_line_height) + l.box->get_minimum_size();
    const auto lines = static_cast<float>(count);
    const float height = lines * l.font_height + std::max(0.0f, lines - 1) * l.line_spacing;
    return Vector2(ceil_size(width), ceil_size(height)) + l.box->get_minimum_size();
}

void Label::_draw() {
    const Vector2 size = get_size();
    const Look& l = look();
    draw_style_box(*l.box, Rect2(Vector2(), size));
    const Rect2 area = l.box->content_rect(Rect2(Vector2(), size));
    const std::shared_ptr<Font> held = l.font;
    const Font& font = *held;
    const Color color = get_theme_color("font_color");
    const std::vector<std::string>& lines = lines_for(l);
    const float line_height = l.font_height + l.line_spacing;
    const float block = float(lines.size()) * line_height - l.line_spacing;
    float y = area.position.y;
    if (_v_align == VerticalAlignment::Center) y += std::floor((area.size.y - block) * 0.5f);
    if (_v_align == VerticalAlignment::Bottom) y += area.size.y - block;
    const float ascent = font.get_ascent(l.font_size);
    for (const std::string& raw : lines) {
        const std::string line = _overrun == OverrunBehavior::TrimEllipsis
                                     ? TextLayout::trim_with_ellipsis(font, l.font_size, raw, area.size.x)
                                     : raw;
        const float width = font.get_string_width(line, l.font_size);
        float x = area.position.x;
        if (_h_align == HorizontalAlignment::Center) x += std::floor((area.size.x - width) * 0.5f);
        if (_h_align == HorizontalAlignment::Right) x += area.size.x - width;
        draw_string(font, Vector2(x, y + ascent), line, l.font_size, color);
        y += line_height;
    }
}

}  // namespace eng
