#pragma once

#include <memory>
#include <string>

#include "engine/ui/base_button.h"

namespace eng {

class Texture2D;

/// A button with a text and an optional icon in front of it, drawn with the theme's style box and colours
/// of its state.
///
/// Theme items ("Button"): style boxes "normal", "hover", "pressed", "hover_pressed", "disabled",
/// "focus"; colours "font_color", "font_hover_color", "font_pressed_color", "font_hover_pressed_color",
/// "font_disabled_color" and the matching "icon_…_color"; font "font", size "font_size"; constant
/// "h_separation" between icon and text.
class Button : public Clones<Button, BaseButton> {
public:
    Button() = default;
    /// A button showing `text`.
    explicit Button(std::string text) : _text(std::move(text)) {}

    /// The text (a translation key while the button auto-translates).
    const std::string& get_text() const { return _text; }
    void set_text(std::string text);
    /// The icon shown before the text, or null.
    const std::shared_ptr<Texture2D>& get_icon() const { return _icon; }
    void set_icon(std::shared_ptr<Texture2D> icon);
    /// Placement of the content across the button.
    HorizontalAlignment get_text_alignment() const { return _alignment; }
    void set_text_alignment(HorizontalAlignment alignment) { _alignment = alignment; }
    /// Whether the button draws no style box (the content alone) except when pressed or hovered.
    bool is_flat() const { return _flat; }
    void set_flat(bool flat) { _flat = flat; }

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

    // See Control::_translation_changed
    void _translation_changed() override { update_minimum_size(); }

    /// The style box of the current state.
    std::shared_ptr<StyleBoxFlat> state_stylebox() const;
    /// The text colour of the current state.
    Color state_font_color() const;
    /// The icon colour of the current state.
    Color state_icon_color() const;

private:
    std::string _text;
    std::shared_ptr<Texture2D> _icon;
    HorizontalAlignment _alignment = HorizontalAlignment::Center;
    bool _flat = false;
};

}  // namespace eng
