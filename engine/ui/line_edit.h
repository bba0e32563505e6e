#pragma once

#include <string>

#include "engine/ui/control.h"

namespace eng {

/// A one-line text field: a tap focuses it, typed characters go in at the caret, Backspace and Delete
/// remove, Left, Right, Home and End move the caret, Enter submits. `set_text` changes the text without
/// `text_changed`.
///
/// Theme items ("LineEdit"): style boxes "normal", "focus", "read_only"; colours "font_color",
/// "font_placeholder_color", "caret_color"; constants "minimum_character_width", "caret_width"; font
/// "font", size "font_size".
class LineEdit : public Clones<LineEdit, Control> {
public:
    LineEdit();

    /// The text (UTF-8).
    const std::string& get_text() const { return _text; }
    void set_text(std::string text);
    /// Shown dimmed while the text is empty.
    const std::string& get_placeholder() const { return _placeholder; }
    void set_placeholder(std::string text) { _placeholder = std::move(text); }
    /// Characters at most (0: no limit); longer input is cut.
    int get_max_length() const { return _max_length; }
    void set_max_length(int length);
    /// A field that is not editable shows its text but takes no typing.
    bool is_editable() const { return _editable; }
    void set_editable(bool editable) { _editable = editable; }
    /// The caret, in characters from the start.
    int get_caret_column() const { return _caret; }
    void set_caret_column(int column);

    /// The text changed by typing; carries the new text.
    Signal<std::string> text_changed;
    /// Enter was pressed; carries the text.
    Signal<std::string> text_submitted;

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_gui_input
    void _gui_input(const InputEvent& event) override;
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    std::size_t byte_at(int column) const;
    int length() const;
    void edited();

    std::string _text;
    std::string _placeholder;
    int _max_length = 0;
    int _caret = 0;
    bool _editable = true;
};

}  // namespace eng
