/*
 * Lays children out in a grid, filling row by row. Both the minimum size and the placing start
 * from measure, so the room a grid asks for matches the cells it makes. Placing then adds spare
 * room to the expanding columns and rows before it walks the cells.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"GridContainer", "Control"};

// Spreads `spare` over the expanding entries of `sizes`.
void share(std::vector<float>& sizes, const std::vector<bool>& expand, float spare) {
    const auto count = static_cast<float>(std::count(expand.begin(), expand.end(), true));
    // Without expanding entries the spare room stays empty after the last cell. Negative spare is
    // ignored too, so cells keep their minimum and may overrun the container.
    if (count == 0 || spare <= 0) return;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (expand[i]) sizes[i] += spare / count;
}

float sum_with_gaps(const std::vector<float>& sizes, float gap) {
    float total = 0;
    for (float s : sizes) total += s;
    // Sizes of 10, 20 and 30 with a gap of 4 give 68. The empty case is apart because size() - 1
    // would wrap around.
    return sizes.empty() ? 0.0f : total + gap * float(sizes.size() - 1);
}
}  // namespace

std::span<const std::string_view> GridContainer::_theme_types() const {
    return kThemeTypes;
}

void GridContainer::set_columns(int columns) {
    if (columns < 1) {
        push_error("[GUI] A grid needs at least one column.");
        // measure divides by the column count, so zero must not get through.
        columns = 1;
    }
    _columns = columns;
    queue_sort();
    update_minimum_size();
}

void GridContainer::measure(std::vector<float>& widths, std::vector<float>& heights,
                            std::vector<bool>& expand_w, std::vector<bool>& expand_h) const {
    const SortableChildren children = get_sortable_children();
    const auto cols = static_cast<std::size_t>(_columns);
    // Rounds up, so a part-filled last row counts: 7 children in 3 columns make (7 + 2) / 3 = 3
    // rows.
    const std::size_t rows = (children.size() + cols - 1) / cols;
    // Columns that no child reaches are left out and take neither room nor gap: 2 children in a
    // grid of 5 columns measure as 2.
    widths.assign(std::min(cols, children.size()), 0.0f);
    expand_w.assign(widths.size(), false);
    heights.assign(rows, 0.0f);
    expand_h.assign(rows, false);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 min = children[i]->get_combined_minimum_size();
        const std::size_t c = i % cols;
        const std::size_t r = i / cols;
        widths[c] = std::max(widths[c], min.x);
        heights[r] = std::max(heights[r], min.y);
        // One expanding child is enough to make its whole column expand.
        if (children[i]->get_h_size_flags() & SIZE_EXPAND) expand_w[c] = true;
        if (children[i]->get_v_size_flags() & SIZE_EXPAND) expand_h[r] = true;
    }
}

Vector2 GridContainer::_get_minimum_size() const {
    std::vector<float> widths, heights;
    std::vector<bool> ew, eh;
    measure(widths, heights, ew, eh);
    return Vector2(sum_with_gaps(widths, float(get_theme_constant("h_separation"))),
                   sum_with_gaps(heights, float(get_theme_constant("v_separation"))));
}

void GridContainer::_sort_children() {
    std::vector<float> widths, heights;
    std::vector<bool> ew, eh;
    measure(widths, heights, ew, eh);
    const float hgap = float(get_theme_constant("h_separation"));
    const float vgap = float(get_theme_constant("v_separation"));
    const Vector2 size = get_current_size();
    share(widths, ew, size.x - sum_with_gaps(widths, hgap));
    share(heights, eh, size.y - sum_with_gaps(heights, vgap));
    const SortableChildren children = get_sortable_children();
    const auto cols = static_cast<std::size_t>(_columns);
    float y = 0;
    for (std::size_t r = 0; r < heights.size(); ++r) {
        float x = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const std::size_t i = r * cols + c;
            // The last row may be short.
            if (i >= children.size()) break;
            // Rounded only here, while x and y keep their fractions, so errors do not add up:
            // three columns of 33.33 without gaps start at 0, 33 and 67.
            fit_child_in_rect(*children[i], Rect2(std::round(x), std::round(y), std::round(widths[c]),
                                                  std::round(heights[r])));
            x += widths[c] + hgap;
        }
        y += heights[r] + vgap;
    }
}

}  // namespace eng
