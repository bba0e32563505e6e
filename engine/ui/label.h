#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/wrapped_lines.h"

namespace eng {

/// A control that shows plain text in the theme's font, broken into lines at line breaks and, when asked,
/// wherever the text meets the control's width.
///
/// Theme items ("Label"): colour "font_color", font "font", size "font_size", constant "line_spacing",
/// style box "normal".
class Label : public Clones<Label, Control> {
public:
    Label();
    /// A label showing `text`.
    explicit Label(std::string text);

    /// The text (a translation key while the label auto-translates).
    const std::string& get_text() const { return _text; }
    void set_text(std::string_view text);
    /// How lines wrap at the control's width.
    AutowrapMode get_autowrap_mode() const { return _autowrap; }
    void set_autowrap_mode(AutowrapMode mode);
    /// What a line too wide for the control does when not wrapped.
    OverrunBehavior get_text_overrun_behavior() const { return _overrun; }
    void set_text_overrun_behavior(OverrunBehavior behavior);
    /// Placement of each line across the control.
    HorizontalAlignment get_horizontal_alignment() const { return _h_align; }
    void set_horizontal_alignment(HorizontalAlignment alignment);
    /// Placement of the block of lines down the control.
    VerticalAlignment get_vertical_alignment() const { return _v_align; }
    void set_vertical_alignment(VerticalAlignment alignment);

    /// The lines the text is broken into at the current width.
    const std::vector<std::string>& get_lines() const;
    /// Number of lines at the current width.
    int get_line_count() const { return static_cast<int>(get_lines().size()); }
    /// Height of one line with its spacing, in pixels.
    float get_line_height() const;

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_draw
    void _draw() override;
    // See Control::_resized
    void _resized() override;
    // See Control::_theme_changed
    void _theme_changed() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;
    // See Control::_translation_changed
    void _translation_changed() override { text_changed(); }

private:
    // The theme items the label measures with, looked up once until the look changes.
    struct Look {
        int font_size = 0;
        float font_height = 0.0f;
        // The height of one line rounded up, which nearly every label measures to.
        float one_line_height = 0.0f;
        float line_spacing = 0.0f;
        std::shared_ptr<Font> font;
        std::shared_ptr<StyleBoxFlat> box;
    };

    const Look& look() const { return _look_valid ? _look : look_up(); }
    const Look& look_up() const;
    const std::vector<std::string>& lines_for(const Look& look) const;
    void text_changed();

    // What a new text and its measure read and write comes first, beside the fields Control measures with.
    mutable bool _look_valid = false;
    AutowrapMode _autowrap = AutowrapMode::Off;
    OverrunBehavior _overrun = OverrunBehavior::NoTrimming;
    HorizontalAlignment _h_align = HorizontalAlignment::Left;
    VerticalAlignment _v_align = VerticalAlignment::Top;
    std::string _text;
    mutable Look _look;
    WrappedLines _lines;
};

}  // namespace eng
