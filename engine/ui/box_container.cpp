#include "engine/ui/box_container.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math_funcs.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"BoxContainer", "Control"};
// How far ahead of the child it places a line fetches the fields of the next ones: each child is an object of
// its own, its fields kilobytes away from its sibling's, so placing one would otherwise wait for the next.
constexpr std::size_t kFetchAhead = 4;
// From 2^23 up every float is whole.
constexpr float kWholeFrom = 8388608.0f;
// Whole floats whose magnitudes stay below 2^22 add and take away exactly, and so do sums of them.
constexpr float kExactBelow = 4194304.0f;

// Whether a magnitude below 2^23 is whole: adding 2^23 rounds any fraction away.
bool is_whole(float magnitude) {
    return (magnitude + kWholeFrom) - kWholeFrom == magnitude;
}

// Out of line, as the entries grow only when the children outnumber them.
template <class Entries>
[[gnu::noinline]] void grow(Entries& entries, std::size_t count) {
    entries.resize(count);
}
}  // namespace

std::span<const std::string_view> BoxContainer::_theme_types() const {
    return kThemeTypes;
}

void BoxContainer::set_vertical(bool vertical) {
    if (_vertical == vertical) return;
    _vertical = vertical;
    // The entries hold the other axis.
    _read.count = 0;
    queue_sort();
    update_minimum_size();
}

void BoxContainer::set_alignment(BoxContainer::Alignment alignment) {
    _alignment = alignment;
    queue_sort();
}

float BoxContainer::separation() const {
    if (_separation_serial != get_theme_serial()) {
        _separation = float(get_theme_constant("separation"));
        _separation_serial = get_theme_serial();
    }
    return _separation;
}

Vector2 BoxContainer::_get_minimum_size() const {
    const int axis = _vertical ? 1 : 0;
    Vector2 size;
    int count = 0;
    for (Control* c : get_sortable_children()) {
        const Vector2 min = c->get_combined_minimum_size();
        size[axis] += min[axis];
        size[1 - axis] = std::max(size[1 - axis], min[1 - axis]);
        ++count;
    }
    if (count > 1) size[axis] += float(count - 1) * separation();
    return size;
}

// Every child starts at its minimum; expanding children then share what is left by their ratios. A child
// whose share would be below its minimum keeps the minimum and leaves the sharing, and the rest share again.
void BoxContainer::_sort_children() {
    const SortableChildren children = get_sortable_children();
    if (children.empty()) return;
    if (_entries.size() < children.size()) grow(_entries, children.size());
    if (_vertical)
        place_line<1>(children, _entries.data());
    else
        place_line<0>(children, _entries.data());
}

// The children are measured before the loop that reads them, so that the loop calls nothing and keeps its
// sums in registers.
template <int Axis>
void BoxContainer::read_line(const SortableChildren& children, Entry* entries) {
    const std::size_t count = children.size();
    const auto line = children.begin();
    measure_children(children);
    Read read;
    read.count = count;
    read.first_expanding = count;
    for (std::size_t i = 0; i < count; ++i) {
        const Control* c = line[i];
        const int flags = Axis == 0 ? c->get_h_size_flags() : c->get_v_size_flags();
        const bool expand = (flags & Control::SIZE_EXPAND) != 0;
        const float min = kept_minimum_size(*c)[Axis];
        const float ratio = c->get_stretch_ratio();
        entries[i] = {min, min, ratio, expand, expand};
        if (expand) {
            read.expand_ratio += ratio;
            ++read.expanding;
            read.first_expanding = std::min(read.first_expanding, i);
            read.last_expanding = i;
        } else {
            read.fixed_span += std::fabs(min);
            read.fixed_whole &= is_whole(std::fabs(min));
            read.fixed_sum += min;
        }
    }
    _read = read;
    mark_children_read();
}

// The axis is a template argument, so that each line's loops pick their fields without a branch. What the
// children ask for is read again only after one of them changed; a resized line shares its room again and
// places its children in loops that call out only to tell a resized child.
template <int Axis>
void BoxContainer::place_line(const SortableChildren& children, Entry* entries) {
    const std::size_t count = children.size();
    if (children_stale() || _read.count != count) read_line<Axis>(children, entries);
    // Read through a local iterator, so that placing a child does not make every later read go through
    // the shared list again.
    const auto line = children.begin();
    // The first children are fetched while the room is shared, the later ones while the earlier are placed.
    for (std::size_t i = 0; i < kFetchAhead && i < count; ++i) fetch_for_placing(line[i]);
    const Vector2 size = get_current_size();
    const float separation = this->separation();
    const float gaps = separation * float(count - 1);
    float expand_ratio = _read.expand_ratio;
    std::size_t expanding = _read.expanding;
    const std::size_t first_expanding = _read.first_expanding;
    const std::size_t last_expanding = _read.last_expanding;
    bool any_expand = expand_ratio > 0.0f;
    if (any_expand) {
        // What the expanding children share: the line less the gaps and the others' minimums, taken away
        // one by one in their order. Where every step is exact, taking their kept sum away gives the same,
        // down to the sign of a zero, as long as the line's room is not zero itself.
        float room = size[Axis] - gaps;
        if (_read.fixed_whole && _read.fixed_span < kExactBelow && std::fabs(room) < kExactBelow &&
            is_whole(std::fabs(room)) && room != 0.0f) {
            room -= _read.fixed_sum;
        } else {
            for (std::size_t i = 0; i < count; ++i)
                if (!entries[i].expands) room -= entries[i].min;
        }
        if (first_expanding == last_expanding) {
            // A lone expanding child takes its share, or keeps its minimum where that is more, as the
            // sharing below would leave it.
            Entry& e = entries[first_expanding];
            const float share = room * e.ratio / expand_ratio;
            e.expand = !(share < e.min);
            e.final = e.expand ? share : e.min;
            any_expand = e.expand;
        } else {
            // Every expanding child starts the sharing again at its minimum.
            for (std::size_t i = first_expanding; i <= last_expanding; ++i) {
                Entry& e = entries[i];
                e.expand = e.expands;
                e.final = e.min;
            }
            for (bool refit = true; refit;) {
                refit = false;
                for (std::size_t i = first_expanding; i <= last_expanding; ++i) {
                    Entry& e = entries[i];
                    if (!e.expand) continue;
                    const float share = expand_ratio > 0.0f ? room * e.ratio / expand_ratio : 0.0f;
                    if (share < e.min) {
                        e.expand = false;
                        e.final = e.min;
                        --expanding;
                        expand_ratio -= e.ratio;
                        room -= e.min;
                        refit = true;
                        break;
                    }
                    e.final = share;
                }
            }
            any_expand = expanding > 0;
        }
    }
    // Whether every extent is whole, and what their magnitudes sum to (see below).
    float span = _read.fixed_span;
    bool whole = _read.fixed_whole;
    for (std::size_t i = first_expanding; i <= last_expanding; ++i) {
        if (!entries[i].expands) continue;
        const float extent = std::fabs(entries[i].final);
        span += extent;
        whole &= is_whole(extent);
    }
    float at = 0.0f;
    // Only a line that nothing stretches can fall short of the container and need its length.
    if (!any_expand && _alignment != Alignment::Begin) {
        float used = gaps;
        for (std::size_t i = 0; i < count; ++i) used += entries[i].final;
        const float spare = size[Axis] - used;
        at = _alignment == Alignment::Center ? std::floor(spare * 0.5f) : spare;
    }
    // A whole start, gaps and extents summing below 2^23 add up exactly, so every edge is whole already and
    // rounding it would give it back unchanged. Whole magnitudes below 2^23 sum exactly in any order, and a
    // sum of them that reaches 2^23 stays there, so the order they were counted in does not change the test.
    span += std::fabs(at) + std::fabs(separation) * float(count);
    whole &= is_whole(std::fabs(at)) & is_whole(std::fabs(separation)) & (span < kWholeFrom);
    const auto place = [&](std::size_t i, float begin, float end) {
        if (i + kFetchAhead < count) fetch_for_placing(line[i + kFetchAhead]);
        Vector2 pos;
        Vector2 extent = size;
        pos[Axis] = begin;
        extent[Axis] = end - begin;
        return place_child_untold(*line[i], Rect2(pos, extent), size);
    };
    // The pick lists are told once of the children that only moved.
    bool moved = false;
    // A loop for each case, so that placing a child does not ask again which one it is.
    if (whole) {
        for (std::size_t i = 0; i < count; ++i) {
            moved |= place(i, at, at + entries[i].final);
            at += entries[i].final + separation;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            // Whole pixels: the rounding error of one child moves into the next.
            moved |= place(i, round_half_away(at), round_half_away(at + entries[i].final));
            at += entries[i].final + separation;
        }
    }
    if (moved) tell_children_moved();
}

}  // namespace eng
