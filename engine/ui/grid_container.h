#pragma once

#include "engine/ui/container.h"

namespace eng {

/// A container that places its children in rows of `columns` cells: each column is as wide as its
/// widest child and each row as tall as its tallest; columns and rows whose children expand share the
/// spare room. Theme constants "h_separation" and "v_separation" keep cells apart.
class GridContainer : public Clones<GridContainer, Container> {
public:
    GridContainer() = default;

    /// Cells in a row (at least 1).
    int get_columns() const { return _columns; }
    void set_columns(int columns);

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Container::_sort_children
    void _sort_children() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    // The minimum widths of the columns and heights of the rows, and which of them expand.
    void measure(std::vector<float>& widths, std::vector<float>& heights, std::vector<bool>& expand_w,
                 std::vector<bool>& expand_h) const;

    int _columns = 1;
};

}  // namespace eng
