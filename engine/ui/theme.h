#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/resource.h"
#include "engine/text/font.h"
#include "engine/ui/style_box_flat.h"

namespace eng {

/// Hash for string keys that also finds by `std::string_view`.
struct StringKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

/// A look for a subtree of controls: colours, constants, fonts, font sizes and style boxes by item name
/// and theme type ("Button", "Label", or a variation such as "button_magenta" based on "Button").
/// Controls look items up in their own overrides, then in the themes of their ancestors (nearest
/// first), then in the default theme.
class Theme : public ResourceClones<Theme> {
public:
    Theme() = default;

    /// The engine's built-in look, used for any item no theme defines.
    static std::shared_ptr<Theme> get_default();

    /// A colour item.
    void set_color(std::string_view name, std::string_view type, Color color);
    const Color* find_color(std::string_view name, std::string_view type) const;
    bool has_color(std::string_view name, std::string_view type) const { return find_color(name, type); }
    /// A whole-number item (margins, separations).
    void set_constant(std::string_view name, std::string_view type, int value);
    const int* find_constant(std::string_view name, std::string_view type) const;
    bool has_constant(std::string_view name, std::string_view type) const {
        return find_constant(name, type);
    }
    /// A font item.
    void set_font(std::string_view name, std::string_view type, std::shared_ptr<Font> font);
    const std::shared_ptr<Font>* find_font(std::string_view name, std::string_view type) const;
    /// A font size item, in pixels.
    void set_font_size(std::string_view name, std::string_view type, int size);
    const int* find_font_size(std::string_view name, std::string_view type) const;
    /// A style box item.
    void set_stylebox(std::string_view name, std::string_view type, std::shared_ptr<StyleBoxFlat> box);
    const std::shared_ptr<StyleBoxFlat>* find_stylebox(std::string_view name, std::string_view type) const;

    /// Makes `variation` a type that takes every item it lacks from `base_type` ("button_magenta" on
    /// "Button").
    void set_type_variation(std::string_view variation, std::string_view base_type);
    /// The base of a variation, or "" when `type` is none.
    std::string_view get_type_variation_base(std::string_view type) const;

    /// The font used for any font item no theme defines (null: none set here).
    const std::shared_ptr<Font>& get_default_font() const { return _default_font; }
    void set_default_font(std::shared_ptr<Font> font);
    /// The font size used for any size item no theme defines (0: none set here).
    int get_default_font_size() const { return _default_font_size; }
    void set_default_font_size(int size);

private:
    template <class T>
    using Items =
        std::unordered_map<std::string, std::unordered_map<std::string, T, StringKeyHash, std::equal_to<>>,
                           StringKeyHash, std::equal_to<>>;

    template <class T>
    static const T* find_in(const Items<T>& items, std::string_view name, std::string_view type);
    template <class T>
    void set_in(Items<T>& items, std::string_view name, std::string_view type, T value);

    Items<Color> _colors;
    Items<int> _constants;
    Items<std::shared_ptr<Font>> _fonts;
    Items<int> _font_sizes;
    Items<std::shared_ptr<StyleBoxFlat>> _styleboxes;
    std::unordered_map<std::string, std::string, StringKeyHash, std::equal_to<>> _variations;
    std::shared_ptr<Font> _default_font;
    int _default_font_size = 0;
};

}  // namespace eng
