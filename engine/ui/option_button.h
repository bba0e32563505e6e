#pragma once

#include <string>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/variant.h"
#include "engine/ui/button.h"

namespace eng {

class CanvasLayer;
class PopupMenu;

/// A button that shows the selected one of its items and opens the list of them when pressed. Items
/// carry an id and a metadata value. `select` changes the selection silently; a pick from the list
/// emits `item_selected`.
///
/// Theme items ("OptionButton", then "Button"): colour "arrow_color", constant "arrow_margin".
class OptionButton : public Clones<OptionButton, Button> {
public:
    OptionButton();
    /// Copies the items and the selection; the copy finds its list among its duplicated internal children.
    OptionButton(const OptionButton& other) = default;

    /// Adds an item; `id` -1 takes the item's index.
    void add_item(std::string text, int id = -1);
    /// Removes every item (nothing is selected then).
    void clear();
    /// Number of items.
    int get_item_count() const { return static_cast<int>(_items.size()); }
    /// An item's text.
    const std::string& get_item_text(int index) const;
    void set_item_text(int index, std::string text);
    /// An item's id.
    int get_item_id(int index) const;
    /// The index of the item with `id`, or -1.
    int get_item_index(int id) const;
    /// An item's metadata.
    Variant get_item_metadata(int index) const;
    void set_item_metadata(int index, Variant metadata);
    /// A disabled item cannot be picked.
    void set_item_disabled(int index, bool disabled);
    /// Selects an item without `item_selected` (-1: none).
    void select(int index);
    /// The selected index, or -1.
    int get_selected() const { return _selected; }
    /// The selected item's id and metadata (-1 and nil with none).
    int get_selected_id() const;
    Variant get_selected_metadata() const;
    /// Opens the list under the button.
    void show_popup();
    /// The list (its own overlay layer).
    PopupMenu* get_popup();

    /// An item was picked from the list; carries its index.
    Signal<int> item_selected;

protected:
    // See BaseButton::_on_pressed
    void _on_pressed() override;
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    struct Item {
        std::string text;
        int id;
        Variant metadata;
        bool disabled = false;
    };

    void make_popup();
    void wire_popup();
    bool valid(int index) const;
    float arrow_width() const;

    std::vector<Item> _items;
    int _selected = -1;
    // Its list, found again among a copy's duplicated internal children; see `get_popup`.
    struct List {
        PopupMenu* popup = nullptr;
    };
    RunState<List> _list;
};

}  // namespace eng
