#include "engine/ui/box_container.h"

#include <cmath>

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"BoxContainer", "Control"};
}  // namespace

std::span<const std::string_view> BoxContainer::_theme_types() const {
    return kThemeTypes;
}

void BoxContainer::set_vertical(bool vertical) {
    if (_vertical == vertical) return;
    _vertical = vertical;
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
    const int axis = _vertical ? 1 : 0;
    const SortableChildren children = get_sortable_children();
    if (children.empty()) return;
    const Vector2 size = get_current_size();
    const float separation = this->separation();
    const float gaps = separation * float(children.size() - 1);
    std::vector<Entry>& entries = _entries;
    entries.clear();
    float used = gaps;
    // What the expanding children share: the line less the gaps and the others' minimums.
    float room = size[axis] - gaps;
    float expand_ratio = 0.0f;
    for (Control* c : children) {
        const int flags = axis == 0 ? c->get_h_size_flags() : c->get_v_size_flags();
        const bool expand = (flags & Control::SIZE_EXPAND) != 0;
        const float min = c->get_combined_minimum_size()[axis];
        const float ratio = c->get_stretch_ratio();
        entries.push_back({min, min, expand, ratio});
        used += min;
        if (expand)
            expand_ratio += ratio;
        else
            room -= min;
    }
    bool any_expand = expand_ratio > 0.0f;
    if (any_expand) {
        for (bool refit = true; refit;) {
            refit = false;
            for (Entry& e : entries) {
                if (!e.expand) continue;
                const float share = expand_ratio > 0.0f ? room * e.ratio / expand_ratio : 0.0f;
                if (share < e.min) {
                    e.expand = false;
                    expand_ratio -= e.ratio;
                    room -= e.min;
                    refit = true;
                    break;
                }
                e.final = share;
            }
        }
        any_expand = false;
        used = gaps;
        for (Entry& e : entries) {
            if (!e.expand) e.final = e.min;
            any_expand = any_expand || e.expand;
            used += e.final;
        }
    }
    float at = 0.0f;
    if (!any_expand) {
        const float spare = size[axis] - used;
        if (_alignment == Alignment::Center) at = std::floor(spare * 0.5f);
        if (_alignment == Alignment::End) at = spare;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Whole pixels: the rounding error of one child moves into the next.
        const float begin = std::round(at);
        const float end = std::round(at + entries[i].final);
        Vector2 pos;
        Vector2 extent = size;
        pos[axis] = begin;
        extent[axis] = end - begin;
        fit_child_in_rect(*children[i], Rect2(pos, extent));
        at += entries[i].final + separation;
    }
}

}  // namespace eng
