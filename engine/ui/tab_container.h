#pragma once

#include <string>
#include <vector>

#include "engine/ui/container.h"

namespace eng {

/// A container that shows one of its child controls at a time as a page, under a row of tabs named after
/// the pages; a tap on a tab shows its page.
///
/// Theme items ("TabContainer"): style boxes "panel", "tab_selected", "tab_unselected", "tab_disabled";
/// colours "font_selected_color", "font_unselected_color", "font_disabled_color"; constant
/// "side_margin" (before the first tab); font "font", size "font_size".
class TabContainer : public Clones<TabContainer, Container> {
public:
    TabContainer();

    /// Number of pages.
    int get_tab_count() const { return static_cast<int>(pages().size()); }
    /// The page shown, or -1 without pages.
    int get_current_tab() const;
    /// Shows a page, emitting `tab_changed` when it changes.
    void set_current_tab(int index);
    /// The page shown, or null.
    Control* get_current_tab_control() const;
    /// The page at an index, or null.
    Control* get_tab_control(int index) const;
    /// A tab's title (the page's name unless set).
    std::string get_tab_title(int index) const;
    void set_tab_title(int index, std::string title);
    /// A disabled tab cannot be picked.
    void set_tab_disabled(int index, bool disabled);
    bool is_tab_disabled(int index) const;
    /// Whether the row of tabs shows.
    bool are_tabs_visible() const { return _tabs_visible; }
    void set_tabs_visible(bool visible);
    /// Whether the pages not shown count toward the minimum size (on by default); off, the container takes
    /// the size of the page it shows.
    bool is_using_hidden_tabs_for_min_size() const { return _hidden_tabs_for_min_size; }
    void set_use_hidden_tabs_for_min_size(bool use);
    /// The rectangle of a tab in the row, in the container's space.
    Rect2 get_tab_rect(int index) const;

    /// The page shown changed; carries its index.
    Signal<int> tab_changed;

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Container::_sort_children
    void _sort_children() override;
    // See Control::_gui_input
    void _gui_input(const InputEvent& event) override;
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    std::vector<Control*> pages() const;
    float header_height() const;
    bool valid(int index) const;

    int _current = 0;
    bool _tabs_visible = true;
    bool _hidden_tabs_for_min_size = true;
    std::vector<std::string> _titles;
    std::vector<bool> _disabled;
};

}  // namespace eng
