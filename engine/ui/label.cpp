#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"Label", "Control"};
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

void Label::set_text(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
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
    _lines.invalidate();
}

const std::vector<std::string>& Label::get_lines() const {
    const auto font = get_theme_font("font");
    return lines_for(*font, get_theme_font_size("font_size"),
                     get_theme_stylebox("normal")->get_minimum_size().x);
}

const std::vector<std::string>& Label::lines_for(const Font& font, int size, float box_width) const {
    return _lines.get(font, size, std::max(0.0f, get_current_size().x - box_width), _autowrap,
                      [this] { return atr(_text); });
}

float Label::get_line_height() const {
    const auto font = get_theme_font("font");
    return font->get_height(get_theme_font_size("font_size")) + float(get_theme_constant("line_spacing"));
}

Vector2 Label::_get_minimum_size() const {
    const auto font = get_theme_font("font");
    const int size = get_theme_font_size("font_size");
    const Vector2 box = get_theme_stylebox("normal")->get_minimum_size();
    const std::vector<std::string>& lines = lines_for(*font, size, box.x);
    const auto count = static_cast<float>(lines.size());
    const float spacing = float(get_theme_constant("line_spacing"));
    const float height = count * font->get_height(size) + std::max(0.0f, count - 1) * spacing;
    // Wrapped or trimmed text fits any width, so only its height is a minimum.
    float width = 0.0f;
    if (_autowrap == AutowrapMode::Off && _overrun == OverrunBehavior::NoTrimming) {
        for (const std::string& line : lines) width = std::max(width, font->get_string_width(line, size));
    }
    return Vector2(std::ceil(width), std::ceil(height)) + box;
}

void Label::_draw() {
    const auto box = get_theme_stylebox("normal");
    const Vector2 size = get_size();
    draw_style_box(*box, Rect2(Vector2(), size));
    const Rect2 area = box->content_rect(Rect2(Vector2(), size));
    const auto font = get_theme_font("font");
    const int font_size = get_theme_font_size("font_size");
    const Color color = get_theme_color("font_color");
    const std::vector<std::string>& lines = get_lines();
    const float line_height = get_line_height();
    const float block = float(lines.size()) * line_height - float(get_theme_constant("line_spacing"));
    float y = area.position.y;
    if (_v_align == VerticalAlignment::Center) y += std::floor((area.size.y - block) * 0.5f);
    if (_v_align == VerticalAlignment::Bottom) y += area.size.y - block;
    const float ascent = font->get_ascent(font_size);
    for (const std::string& raw : lines) {
        const std::string line = _overrun == OverrunBehavior::TrimEllipsis
                                     ? TextLayout::trim_with_ellipsis(*font, font_size, raw, area.size.x)
                                     : raw;
        const float width = font->get_string_width(line, font_size);
        float x = area.position.x;
        if (_h_align == HorizontalAlignment::Center) x += std::floor((area.size.x - width) * 0.5f);
        if (_h_align == HorizontalAlignment::Right) x += area.size.x - width;
        draw_string(*font, Vector2(x, y + ascent), line, font_size, color);
        y += line_height;
    }
}

}  // namespace eng
