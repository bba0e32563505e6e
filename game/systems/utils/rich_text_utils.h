#pragma once

#include <string>
#include <string_view>

/// Colour tags of rich text.
class RichTextUtils {
public:
    /// The named colours of rich text, in this order.
    enum class RichTextColor {
        Black,
        Gray,
        White,
        Blue,
        Red,
        Green,
        Yellow,
        Orange,
        Cyan,
        Pink,
        Magenta,
        Purple
    };

    /// The colour's lower-case name; "gray" for a value outside the list.
    static std::string get_rich_text_color(RichTextColor c);
    /// The text inside a colour tag: "[color=name]text[/color]".
    static std::string in_color(std::string_view str, RichTextColor c);
};
