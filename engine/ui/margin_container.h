#pragma once

#include <cstdint>

#include "engine/ui/container.h"

namespace eng {

/// A container that fits every child inside margins taken from the theme constants "margin_left",
/// "margin_top", "margin_right" and "margin_bottom".
class MarginContainer : public Clones<MarginContainer, Container> {
public:
    MarginContainer() = default;

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Container::_sort_children
    void _sort_children() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    // The theme's margins, left, top, right and bottom, looked up again only after the look changed (see
    // get_theme_serial).
    const int* margins() const;

    mutable int _margins[4] = {0, 0, 0, 0};
    mutable std::uint32_t _margins_serial = 0;
};

}  // namespace eng
