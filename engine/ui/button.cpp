#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/str.h"
#include "engine/render/texture_2d.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"Button", "Control"};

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

void Button::set_text(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    update_minimum_size();
}

void Button::set_icon(std::shared_ptr<Texture2D> icon) {
    if (_icon == icon) return;
    _icon = std::move(icon);
    update_minimum_size();
}

std::shared_ptr<StyleBoxFlat> Button::state_stylebox() const {
    return get_theme_stylebox(state_name(get_draw_mode()));
}

Color Button::state_font_color() const {
    switch (get_draw_mode()) {
        case DrawMode::Normal:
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
    const std::string text = atr(_text);
    const auto font = get_theme_font("font");
    const int size = get_theme_font_size("font_size");
    Vector2 content;
    if (!text.empty()) content = font->get_multiline_string_size(text, size);
    if (_icon) {
        const Vector2 icon(float(_icon->get_width()), float(_icon->get_height()));
        content.x += icon.x + (text.empty() ? 0.0f : float(get_theme_constant("h_separation")));
        content.y = std::max(content.y, icon.y);
    }
    return Vector2(std::ceil(content.x), std::ceil(content.y)) +
           get_theme_stylebox("normal")->get_minimum_size();
}

void Button::_draw() {
    const std::string text = atr(_text);
    const Vector2 size = get_size();
    const DrawMode mode = get_draw_mode();
    const auto box = state_stylebox();
    if (!_flat || mode == DrawMode::Pressed || mode == DrawMode::HoverPressed || mode == DrawMode::Hover)
        draw_style_box(*box, Rect2(Vector2(), size));
    const Rect2 area = box->content_rect(Rect2(Vector2(), size));
    const auto font = get_theme_font("font");
    const int font_size = get_theme_font_size("font_size");
    const float text_width = text.empty() ? 0.0f : font->get_string_width(text, font_size);
    Vector2 icon_size;
    if (_icon) icon_size = Vector2(float(_icon->get_width()), float(_icon->get_height()));
    const float gap = _icon && !text.empty() ? float(get_theme_constant("h_separation")) : 0.0f;
    const float content = icon_size.x + gap + text_width;
    float x = area.position.x;
    if (_alignment == HorizontalAlignment::Center) x += std::floor((area.size.x - content) * 0.5f);
    if (_alignment == HorizontalAlignment::Right) x += area.size.x - content;
    if (_icon) {
        const float y = area.position.y + std::floor((area.size.y - icon_size.y) * 0.5f);
        draw_texture_rect(_icon, Rect2(x, y, icon_size.x, icon_size.y), state_icon_color());
        x += icon_size.x + gap;
    }
    if (!text.empty()) {
        const float height = font->get_height(font_size);
        const float top = area.position.y + std::floor((area.size.y - height) * 0.5f);
        draw_string(*font, Vector2(x, top + font->get_ascent(font_size)), text, font_size,
                    state_font_color());
    }
    if (has_focus()) draw_style_box(*get_theme_stylebox("focus"), Rect2(Vector2(), size));
}

}  // namespace eng
