#pragma once

#include "engine/ui/control.h"

namespace eng {

/// A colour chooser: a saturation-value rectangle for the current hue and a hue strip beside it; fingers
/// drag either. `set_pick_color` changes the colour silently; a drag emits `color_changed`. The alpha of
/// the colour set is kept.
///
/// Theme items ("ColorPicker"): constants "sv_width", "sv_height", "h_width", "separation".
class ColorPicker : public Clones<ColorPicker, Control> {
public:
    ColorPicker();

    /// The colour.
    Color get_pick_color() const;
    void set_pick_color(Color color);
    /// Hue, saturation and value, 0..1 (the hue survives grey colours).
    float get_h() const { return _h; }
    float get_s() const { return _s; }
    float get_v() const { return _v; }
    /// The saturation-value rectangle and the hue strip, in the control's space.
    Rect2 get_sv_rect() const;
    Rect2 get_hue_rect() const;

    /// A drag changed the colour; carries it.
    Signal<Color> color_changed;

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_gui_input
    void _gui_input(const InputEvent& event) override;
    // See Control::_pointer_cancelled
    void _pointer_cancelled() override { _finger = -1; }
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    enum class Part { None, SV, Hue };

    void pick(Vector2 point);

    float _h = 0.0f;
    float _s = 0.0f;
    float _v = 1.0f;
    float _alpha = 1.0f;
    int _finger = -1;
    Part _part = Part::None;
};

}  // namespace eng
