#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/container.h"

namespace eng {

/// A container that draws the theme's "panel" style box and fits every child inside the box's content
/// margins; it is as small as its largest child plus the margins.
class PanelContainer : public Clones<PanelContainer, Container> {
public:
    PanelContainer();

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Container::_sort_children
    void _sort_children() override;
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    // The theme's "panel" box, looked up again only after the look changed (see get_theme_serial). Inline,
    // as every sort asks and mostly finds the box kept.
    const StyleBoxFlat& panel() const {
        if (_panel_serial != get_theme_serial()) look_up_panel();
        return *_panel;
    }
    void look_up_panel() const;

    mutable std::shared_ptr<StyleBoxFlat> _panel;
    mutable std::uint32_t _panel_serial = 0;
};

}  // namespace eng
