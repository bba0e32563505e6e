/*
 * Pours one fill through a row of bars: each bar is offered what the earlier ones left, and what
 * it took is subtracted. The bars are gathered on first need, by _ready or by an earlier get_bars,
 * and copies made later are appended to the same list.
 */
#include "game/systems/ui/progress_bar_float_multiple.h"

#include "engine/core/log.h"

void ProgressBarFloatMultiple::_ready() {
    collect_bars();
}

void ProgressBarFloatMultiple::collect_bars() {
    // The flag is set even when no bar was found, so the children are not searched again.
    if (*_collected) return;
    *_collected = true;
    for (ProgressBarFloat* bar : find_children_of_type<ProgressBarFloat>(false)) _bars->push_back(bar);
}

std::vector<ProgressBarFloat*> ProgressBarFloatMultiple::get_bars() {
    collect_bars();
    std::vector<ProgressBarFloat*> bars;
    for (const eng::Weak<ProgressBarFloat>& bar : *_bars)
        if (ProgressBarFloat* live = bar.get()) bars.push_back(live);
    return bars;
}

void ProgressBarFloatMultiple::set_data(int n_bars_total, int n_bars_on,
                                        const std::vector<ProgressBarFloat::BarData>& bars_data,
                                        double fill) {
    std::vector<ProgressBarFloat*> bars = get_bars();
    if (bars.empty() && n_bars_total > 0) {
        eng::push_error("[PROGRESS BAR] A row without a bar cannot grow: " + get_name());
        return;
    }
    while (int(bars.size()) < n_bars_total) {
        // Refers to the node, not to the vector's slot, so the push_back below cannot invalidate
        // it. Names build up from copy to copy: Bar, BarD, BarDD.
        const ProgressBarFloat& last = *bars.back();
        std::unique_ptr<eng::Node> copy = last.duplicate();
        auto* bar = static_cast<ProgressBarFloat*>(copy.get());
        bar->set_name(last.get_name() + "D");
        bar->link_parts_as_in(last);
        add_child(std::move(copy));
        // The member list serves later calls; the local one serves the loops of this call.
        _bars->push_back(bar);
        bars.push_back(bar);
    }
    const ProgressBarFloat::BarData fallback =
        bars_data.empty() ? ProgressBarFloat::BarData{} : bars_data.front();
    double left = fill;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const ProgressBarFloat::BarData& data = i < bars_data.size() ? bars_data[i] : fallback;
        // Capacities 2, 3 and 1 with a fill of 4 take 2, 2 and 0. A bar that is off still takes
        // its share.
        left -= bars[i]->set_bar_data(int(i) < n_bars_on, data, left);
    }
}

void ProgressBarFloatMultiple::set_fill(double fill) {
    double left = fill;
    for (ProgressBarFloat* bar : get_bars()) left -= bar->set_fill(left);
}
