#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/text_layout.h"

namespace eng {

/// A control that shows text marked up with a small BBCode: [b], [i], [color=#RRGGBB] or
/// [color=#RRGGBBAA] (or a colour name), [bgcolor=…], [font_size=N], [center], [url] or [url=meta]
/// (a tap emits `meta_clicked`), [pulse freq=… color=… ease=…] (the colour breathes towards the pulse
/// colour), [wave amp=… freq=…] (the characters ride a wave of amp / 10 pixels that runs along the text,
/// faster with a higher freq), [shake rate=… level=…] (each character jumps rate times a second to a
/// place up to level / 5 pixels from its own), and [lb] / [rb] for literal brackets. A tag it does not
/// know shows as text, and so does one opened while 256 tags are open already. The player switches effects
/// off by having them removed from the text before it gets here (Accessibility::parse_bbcode).
///
/// Theme items ("RichTextLabel"): fonts "normal_font", "bold_font", "italics_font", "bold_italics_font"
/// with their "…_size" sizes, colour "default_color", constant "line_separation", style box "normal".
class RichTextLabel : public Clones<RichTextLabel, Control> {
public:
    /// The look of one run of text.
    struct Style {
        bool bold = false;                  ///< [b]
        bool italic = false;                ///< [i]
        bool has_color = false;             ///< a [color] applies
        Color color;                        ///< its colour
        bool has_bg = false;                ///< a [bgcolor] applies
        Color bg;                           ///< its colour
        int font_size = 0;                  ///< [font_size] (0: the theme's)
        bool center = false;                ///< inside [center]
        bool is_url = false;                ///< inside [url]
        std::size_t meta_begin = 0;         ///< where the url's meta starts in `get_text()`
        std::size_t meta_end = 0;           ///< and where it ends
        bool pulse = false;                 ///< inside [pulse]
        float pulse_freq = 1.0f;            ///< pulses a second
        Color pulse_color{1, 1, 1, 0.25f};  ///< multiplies the colour at the pulse's height
        float pulse_ease = -2.0f;           ///< the shape of the pulse (as `ease`)
        bool wave = false;                  ///< inside [wave]
        float wave_amp = 20.0f;             ///< ten times the wave's height in pixels
        float wave_freq = 5.0f;             ///< its speed, in radians a second
        bool shake = false;                 ///< inside [shake]
        float shake_rate = 20.0f;           ///< jumps a second
        float shake_level = 5.0f;           ///< five times the farthest jump in pixels

        bool operator==(const Style& other) const = default;
    };
    /// A piece of text with one look.
    struct Run {
        std::string text;  ///< The text (tags removed).
        Style style;       ///< Its look.
    };

    RichTextLabel();
    /// A label showing `text` (BBCode).
    explicit RichTextLabel(std::string text);

    /// The marked-up text.
    const std::string& get_text() const { return _text; }
    void set_text(std::string text);
    /// Adds marked-up text at the end (tags left open before stay open).
    void append_text(std::string_view text);
    /// Empties the label.
    void clear();
    /// The text without its tags.
    std::string get_parsed_text() const;
    /// The runs the text was parsed into.
    const std::vector<Run>& get_runs() const { return _runs; }

    /// How lines wrap at the control's width (word-smart by default).
    AutowrapMode get_autowrap_mode() const { return _autowrap; }
    void set_autowrap_mode(AutowrapMode mode);
    /// Whether the minimum height is the height of the text (a bubble sized by its text).
    bool is_fit_content() const { return _fit_content; }
    void set_fit_content(bool fit);
    /// Number of lines at the current width.
    int get_line_count() const;
    /// Height of all the lines, in pixels.
    float get_content_height() const;
    /// Width of the widest line, in pixels.
    float get_content_width() const;

    /// A [url] was tapped; carries its meta.
    Signal<std::string> meta_clicked;

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_draw
    void _draw() override;
    // See Control::_gui_input
    void _gui_input(const InputEvent& event) override;
    // See Control::_pointer_cancelled
    void _pointer_cancelled() override;
    // See Control::_resized
    void _resized() override;
    // See Control::_theme_changed
    void _theme_changed() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    struct Piece {
        std::size_t run;
        std::string text;
        float x;
        float width;
    };
    struct Line {
        std::vector<Piece> pieces;
        float y = 0;
        float ascent = 0;
        float height = 0;
        float width = 0;
        bool center = false;
    };

    void parse(std::size_t from);
    std::string meta_of(const Style& style) const;
    void changed();
    const std::vector<Line>& lines() const;
    std::shared_ptr<Font> font_for(const Style& style) const;
    int size_for(const Style& style) const;
    const Run* url_at(Vector2 local) const;

    std::string _text;
    std::vector<Run> _runs;
    std::vector<Style> _open;
    std::vector<std::string> _open_names;
    AutowrapMode _autowrap = AutowrapMode::WordSmart;
    bool _fit_content = false;
    std::string _pressed_meta;
    int _finger = -1;
    mutable std::vector<Line> _lines;
    mutable float _lines_width = -1;
    mutable bool _lines_valid = false;
};

}  // namespace eng
