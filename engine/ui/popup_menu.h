#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace eng {

/// A list of items shown over everything: the control covers the whole screen while open, so a tap on an
/// item picks it and a tap anywhere else closes the list; nothing below gets the tap either way.
///
/// Theme items ("PopupMenu"): style boxes "panel" and "hover", colours "font_color",
/// "font_hover_color", "font_disabled_color"; constant "v_separation"; font "font", size "font_size".
class PopupMenu : public Clones<PopupMenu, Control> {
public:
    PopupMenu();

    /// Adds an item; `id` -1 takes the item's index.
    void add_item(std::string text, int id = -1);
    /// Removes every item.
    void clear();
    /// Number of items.
    int get_item_count() const { return static_cast<int>(_items.size()); }
    /// An item's text and id.
    const std::string& get_item_text(int index) const;
    int get_item_id(int index) const;
    /// A disabled item shows dimmed and cannot be picked.
    void set_item_disabled(int index, bool disabled);
    bool is_item_disabled(int index) const;
    /// The item index under a point of the control's space, or -1.
    int get_item_at(Vector2 point) const;

    /// Opens the list with its top-left corner at `position` (canvas), at least `min_width` wide, moved to
    /// stay on screen.
    void popup_at(Vector2 position, float min_width);
    /// Where the list is drawn, in the control's space.
    Rect2 get_panel_rect() const { return _panel; }

    /// An item was picked: its id, then its index.
    Signal<int> id_pressed;
    Signal<int> index_pressed;
    /// The list closed.
    Signal<> popup_hide;

protected:
    // See Control::_gui_input
    void _gui_input(const InputEvent& event) override;
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    struct Item {
        std::string text;
        int id;
        bool disabled = false;
    };

    float item_height() const;
    bool valid(int index) const;
    void close();

    std::vector<Item> _items;
    Rect2 _panel;
    int _pressed_item = -1;
};

}  // namespace eng
