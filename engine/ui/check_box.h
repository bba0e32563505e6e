#pragma once

#include "engine/ui/button.h"

namespace eng {

/// A toggle button drawn as a box (ticked when pressed) before its text.
///
/// Theme items ("CheckBox", then "Button"): colours "check_off_color", "check_on_color",
/// "check_mark_color"; constant "check_size".
class CheckBox : public Clones<CheckBox, Button> {
public:
    CheckBox();
    /// A check box with a text.
    explicit CheckBox(std::string text);

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

    /// The rectangle of the box or switch, and the part left for the text.
    void split(Rect2& mark, Rect2& text) const;
    /// Draws the text in `area`.
    void draw_label(Rect2 area);
};

}  // namespace eng
