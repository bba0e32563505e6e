#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/container.h"

namespace eng {

/// A container that lines its children up in a row or a column, `separation` pixels apart (theme
/// constant "separation"). Expanding children share the room left over by their stretch ratios; without
/// any, `alignment` places the line at the start, middle or end.
class BoxContainer : public Clones<BoxContainer, Container> {
public:
    /// Where the children go when none expands.
    enum class Alignment : std::uint8_t { Begin, Center, End };

    /// A row, or a column when `vertical`.
    explicit BoxContainer(bool vertical = false) : _vertical(vertical) {}

    /// Whether the children form a column.
    bool is_vertical() const { return _vertical; }
    void set_vertical(bool vertical);
    /// Where the children go when none expands.
    Alignment get_alignment() const { return _alignment; }
    void set_alignment(Alignment alignment);

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Container::_sort_children
    void _sort_children() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;

private:
    // One child's extent along the line while the room is shared.
    struct Entry {
        float min;
        float final;
        float ratio;
        bool expand;   // still sharing the room
        bool expands;  // by its flags, before the sharing
    };

    // What reading the children found, kept with the entries until a child changes (see children_stale).
    struct Read {
        std::size_t count = 0;  // 0: the children must be read again
        float expand_ratio = 0.0f;
        std::size_t expanding = 0;
        // The sharing walks only from the first expanding child to the last.
        std::size_t first_expanding = 0;
        std::size_t last_expanding = 0;
        // The magnitudes of the extents of the children that do not expand (their minimums), summed, and
        // whether each is whole; and the extents themselves summed in their order.
        float fixed_span = 0.0f;
        bool fixed_whole = true;
        float fixed_sum = 0.0f;
    };

    // Reads the children's minimum sizes, flags and ratios along one axis into the entries.
    template <int Axis>
    void read_line(const SortableChildren& children, Entry* entries);
    // Lines the children up along one axis (0 for a row, 1 for a column).
    template <int Axis>
    void place_line(const SortableChildren& children, Entry* entries);
    // The theme's "separation", looked up again only after the look changed (see get_theme_serial).
    float separation() const;

    bool _vertical = false;
    Alignment _alignment = Alignment::Begin;
    // Kept between sorts, so that placing the children allocates nothing.
    std::vector<Entry> _entries;
    Read _read;
    mutable float _separation = 0.0f;
    mutable std::uint32_t _separation_serial = 0;
};

}  // namespace eng
