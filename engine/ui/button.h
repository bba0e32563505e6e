#pragma once

#include <memory>
#include <string>

#include "engine/ui/base_button.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/wrapped_lines.h"

namespace eng {

class Texture2D;

/// A button with a text and an optional icon in front of it, drawn with the theme's style box and colours
/// of its state. The text may wrap at the button's width (its lines then set the minimum height, and no
/// width) and lines too long for it may end in an ellipsis (the text then sets no minimum width).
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
    /// How the text wraps at the room the icon leaves (off by default).
    AutowrapMode get_autowrap_mode() const { return _autowrap; }
    void set_autowrap_mode(AutowrapMode mode);
    /// What a line too wide for that room does.
    OverrunBehavior get_text_overrun_behavior() const { return _overrun; }
    void set_text_overrun_behavior(OverrunBehavior behavior);
    /// The lines the text is broken into at the current width (none without a text).
    const std::vector<std::string>& get_lines() const;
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
    // See Control::_theme_changed
    void _theme_changed() override { _lines.invalidate(); }
    // See Control::_resized
    void _resized() override;
    // See Control::_translation_changed
    void _translation_changed() override { text_changed(); }

    /// The style box of the current state.
    std::shared_ptr<StyleBoxFlat> state_stylebox() const;
    /// The text colour of the current state.
    Color state_font_color() const;
    /// The icon colour of the current state.
    Color state_icon_color() const;

private:
    void text_changed();
    // The width the text has beside the icon, in a button of `width`.
    float text_room(float width) const;

    std::string _text;
    std::shared_ptr<Texture2D> _icon;
    HorizontalAlignment _alignment = HorizontalAlignment::Center;
    AutowrapMode _autowrap = AutowrapMode::Off;
    OverrunBehavior _overrun = OverrunBehavior::NoTrimming;
    bool _flat = false;
    WrappedLines _lines;
};

}  // namespace eng
