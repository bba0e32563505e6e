/*
 * Measures and draws a button's text and icon. Setters that alter the content drop the stored line
 * breaks and ask for a new minimum size; get_lines then supplies the lines from the font, the
 * width left beside the icon and the translated text. Both _get_minimum_size and _draw read those
 * lines, so text is measured with the same breaks it is drawn with. The draw mode picks the style
 * box and colours, but the room for text is taken from the "normal" box in any state, so hovering
 * or pressing does not wrap the text anew.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/str.h"
#include "engine/render/texture_2d.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"Button", "Control"};

// The result serves both as a style box name and as the middle of "icon_…_color", so a changed
// name must match both sets of theme items.
std::string_view state_name(BaseButton::DrawMode mode) {
    switch (mode) {
        case BaseButton::DrawMode::Normal:
            return "normal";
        case BaseButton::DrawMode::Pressed:
            return "pressed";
        case BaseButton::DrawMode::Hover:
            return "hover";
        case BaseButton::DrawMode::Disabled:
            return "disabled";
        case BaseButton::DrawMode::HoverPressed:
            return "hover_pressed";
    }
    return "normal";
}
}  // namespace

std::span<const std::string_view> Button::_theme_types() const {
    return kThemeTypes;
}

// The lines are dropped first because the minimum size is computed from them through get_lines.
void Button::text_changed() {
    _lines.invalidate();
    update_minimum_size();
}

void Button::set_text(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    text_changed();
}

// The icon takes width from the text, so changing it can move the line breaks as well as the
// minimum size. Only a different pointer counts as a change.
void Button::set_icon(std::shared_ptr<Texture2D> icon) {
    if (_icon == icon) return;
    _icon = std::move(icon);
    text_changed();
}

void Button::set_autowrap_mode(AutowrapMode mode) {
    if (_autowrap == mode) return;
    _autowrap = mode;
    text_changed();
}

void Button::set_text_overrun_behavior(OverrunBehavior behavior) {
    if (_overrun == behavior) return;
    _overrun = behavior;
    text_changed();
}

// With wrapping on, a new width can change the number of lines and so the minimum height. Trimming
// needs nothing here, since _draw trims at the current width.
void Button::_resized() {
    if (_autowrap != AutowrapMode::Off) text_changed();
}

// A width of 200 with 16 of style box margins, a 24 wide icon and a separation of 4 leaves 156. A
// button narrower than its parts yields 0 instead of a negative width.
float Button::text_room(float width) const {
    width -= get_theme_stylebox("normal")->get_minimum_size().x;
    if (_icon) width -= float(_icon->get_width() + get_theme_constant("h_separation"));
    return std::max(0.0f, width);
}

const std::vector<std::string>& Button::get_lines() const {
    // The result is a reference, so the empty case needs a vector that outlives the call.
    static const std::vector<std::string> none;
    if (_text.empty()) return none;
    return _lines.get(*get_theme_font("font"), get_theme_font_size("font_size"),
                      text_room(get_current_size().x), _autowrap, [this] { return atr(_text); });
}

std::shared_ptr<StyleBoxFlat> Button::state_stylebox() const {
    return get_theme_stylebox(state_name(get_draw_mode()));
}

Color Button::state_font_color() const {
    switch (get_draw_mode()) {
        case DrawMode::Normal:
            // Focus changes the text colour in the normal state only; the other states keep their
            // own colour.
            return get_theme_color(has_focus() ? "font_focus_color" : "font_color");
        case DrawMode::Pressed:
            return get_theme_color("font_pressed_color");
        case DrawMode::Hover:
            return get_theme_color("font_hover_color");
        case DrawMode::Disabled:
            return get_theme_color("font_disabled_color");
        case DrawMode::HoverPressed:
            return get_theme_color("font_hover_pressed_color");
    }
    return get_theme_color("font_color");
}

Color Button::state_icon_color() const {
    return get_theme_color(str("icon_", state_name(get_draw_mode()), "_color"));
}

Vector2 Button::_get_minimum_size() const {
    const auto font = get_theme_font("font");
    const int size = get_theme_font_size("font_size");
    const std::vector<std::string>& lines = get_lines();
    Vector2 content(0.0f, float(lines.size()) * font->get_height(size));
    // Wrapped or trimmed text fits any width, so only its height is a minimum.
    if (_autowrap == AutowrapMode::Off && _overrun == OverrunBehavior::NoTrimming)
        for (const std::string& line : lines)
            content.x = std::max(content.x, font->get_string_width(line, size));
    if (_icon) {
        const Vector2 icon(float(_icon->get_width()), float(_icon->get_height()));
        content.x += icon.x + (lines.empty() ? 0.0f : float(get_theme_constant("h_separation")));
        content.y = std::max(content.y, icon.y);
    }
    return Vector2(std::ceil(content.x), std::ceil(content.y)) +
           get_theme_stylebox("normal")->get_minimum_size();
}

void Button::_draw() {
    const Vector2 size = get_size();
    const DrawMode mode = get_draw_mode();
    const auto box = state_stylebox();
    // A flat button skips the box when normal or disabled, yet the box is still fetched above
    // because its content rectangle places the icon and text.
    if (!_flat || mode == DrawMode::Pressed || mode == DrawMode::HoverPressed || mode == DrawMode::Hover)
        draw_style_box(*box, Rect2(Vector2(), size));
    const Rect2 area = box->content_rect(Rect2(Vector2(), size));
    const auto font = get_theme_font("font");
    const int font_size = get_theme_font_size("font_size");
    const std::vector<std::string>& wrapped = get_lines();
    // Trimmed lines go into a local copy, so the stored lines stay whole for measuring and for
    // later draws at other widths.
    std::vector<std::string> trimmed;
    if (_overrun == OverrunBehavior::TrimEllipsis) {
        const float room = text_room(size.x);
        for (const std::string& line : wrapped)
            trimmed.push_back(TextLayout::trim_with_ellipsis(*font, font_size, line, room));
    }
    const std::vector<std::string>& lines = _overrun == OverrunBehavior::TrimEllipsis ? trimmed : wrapped;
    // The widest line sets the width of the text block, which is aligned together with the icon as
    // one unit.
    float block = 0.0f;
    for (const std::string& line : lines) block = std::max(block, font->get_string_width(line, font_size));
    Vector2 icon_size;
    if (_icon) icon_size = Vector2(float(_icon->get_width()), float(_icon->get_height()));
    const float gap = _icon && !lines.empty() ? float(get_theme_constant("h_separation")) : 0.0f;
    const float content = icon_size.x + gap + block;
    float x = area.position.x;
    // In an area 200 wide, a 24 wide icon, a gap of 4 and a block of 100 make 128, so the icon
    // starts 36 in and the text 64 in. Left alignment adds nothing.
    if (_alignment == HorizontalAlignment::Center) x += std::floor((area.size.x - content) * 0.5f);
    if (_alignment == HorizontalAlignment::Right) x += area.size.x - content;
    if (_icon) {
        const float y = area.position.y + std::floor((area.size.y - icon_size.y) * 0.5f);
        draw_texture_rect(_icon, Rect2(x, y, icon_size.x, icon_size.y), state_icon_color());
        x += icon_size.x + gap;
    }
    const float line_height = font->get_height(font_size);
    // This is the baseline of the first line, hence the ascent: two lines of 20 in an area 60 high
    // start 10 down, and an ascent of 15 puts the baselines at 25 and 45.
    float y = area.position.y + std::floor((area.size.y - line_height * float(lines.size())) * 0.5f) +
              font->get_ascent(font_size);
    const Color color = state_font_color();
    for (const std::string& line : lines) {
        // Lines of a wrapped block line up the way the whole content does.
        float shift = 0.0f;
        const float width = font->get_string_width(line, font_size);
        if (_alignment == HorizontalAlignment::Center) shift = std::floor((block - width) * 0.5f);
        if (_alignment == HorizontalAlignment::Right) shift = block - width;
        draw_string(*font, Vector2(x + shift, y), line, font_size, color);
        y += line_height;
    }
    // Drawn last so that the focus box lies over the content, on flat buttons too.
    if (has_focus()) draw_style_box(*get_theme_stylebox("focus"), Rect2(Vector2(), size));
}

}  // namespace eng
