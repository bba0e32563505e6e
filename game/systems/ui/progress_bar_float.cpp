/*
 * Applies a row's request to one bar and reports how much of the shared fill the bar took. The
 * capacity set by set_bar_data bounds every later set_fill, which may then be called on its own.
 * Linked parts that are gone are skipped. A copied bar needs link_parts_as_in before its data is
 * set, or it would drive the parts of its original.
 */
#include "game/systems/ui/progress_bar_float.h"

#include <algorithm>

#include "game/systems/ui/links_in_copy.h"
#include "game/systems/ui/tint_controls.h"

ProgressBarFloat::BarData ProgressBarFloat::BarData::from_map(const eng::Dictionary& map) {
    BarData data;
    // An entry that is not a number leaves the optional empty, which later means capacity 1, not
    // 0.
    if (const eng::Variant value = map.get(PROP_MAX_VALUE); value.is_number())
        data.max_value = value.as_float();
    if (const eng::Variant value = map.get(PROP_COLOR_BASE); value.get_type() == eng::Variant::Type::Color)
        data.color_base = value.as_color();
    if (const eng::Variant value = map.get(PROP_COLOR_HIGHLIGHT);
        value.get_type() == eng::Variant::Type::Color)
        data.color_highlight = value.as_color();
    return data;
}

double ProgressBarFloat::set_bar_data(bool on, const BarData& data, double fill) {
    if (Switch_Oning_Offing_AnimationPlayer* animation = _animation_on_off.get()) animation->set_switch(on);
    // A missing capacity goes back to 1 on each call, whatever it was before; a missing colour
    // leaves the earlier tint in place.
    _max_fill = data.max_value.value_or(1.0);
    eng::TextureProgressBar* pictures = _texture_progress_bar.get();
    if (data.color_base) {
        tint_controls(_to_set_color_base, *data.color_base);
        if (pictures) pictures->set_tint_under(*data.color_base);
    }
    if (data.color_highlight) {
        tint_controls(_to_set_color_highlight, *data.color_highlight);
        if (pictures) pictures->set_tint_over(*data.color_highlight);
    }
    if (eng::ProgressBar* bar = _progress_bar.get()) bar->set_max(_max_fill);
    if (pictures) pictures->set_max(_max_fill);
    for (const eng::Weak<eng::Control>& sized : _to_set_size_y) {
        eng::Control* control = sized.get();
        if (!control) continue;
        const eng::Vector2 minimum = control->get_custom_minimum_size();
        // Only the height follows the capacity: at 5 pixels per unit a capacity of 4 asks for 20
        // pixels, and the minimum width stays.
        control->set_custom_minimum_size(eng::Vector2(minimum.x, _size_per_fill_y * float(_max_fill)));
    }
    // Comes last because the fill is clamped against the new capacity.
    return set_fill(fill);
}

double ProgressBarFloat::set_fill(double fill) {
    // With capacity 3, a fill of 5 holds 3 and a fill of -1 holds 0. std::clamp requires the
    // capacity to be at least 0.
    const double held = std::clamp(fill, 0.0, _max_fill);
    if (Switch_Oning_Offing_AnimationPlayer* charged = _animation_charged.get()) {
        // A bar of capacity 0 counts as full, even with no fill.
        const bool full = held >= _max_fill;
        // The switch is called only on a change of state, so repeated fills on the same side of
        // full send no new request.
        if (full && !charged->is_set_to_on()) charged->set_switch(true);
        if (!full && !charged->is_set_to_off()) charged->set_switch(false);
    }
    if (eng::ProgressBar* bar = _progress_bar.get()) bar->set_value(held);
    if (eng::TextureProgressBar* pictures = _texture_progress_bar.get()) pictures->set_value(held);
    return held;
}

// Each link is worked out from the original's field, not from this bar's own, so the bar must have
// the same node layout as the original for the paths to resolve.
void ProgressBarFloat::link_parts_as_in(const ProgressBarFloat& original) {
    _progress_bar = link_in_copy(original, *this, original._progress_bar);
    _texture_progress_bar = link_in_copy(original, *this, original._texture_progress_bar);
    _to_set_color_base = links_in_copy(original, *this, original._to_set_color_base);
    _to_set_color_highlight = links_in_copy(original, *this, original._to_set_color_highlight);
    _to_set_size_y = links_in_copy(original, *this, original._to_set_size_y);
    _animation_on_off = link_in_copy(original, *this, original._animation_on_off);
    _animation_charged = link_in_copy(original, *this, original._animation_charged);
}
