#pragma once

#include <vector>

#include "engine/core/run_state.h"
#include "engine/ui/box_container.h"
#include "game/systems/ui/progress_bar_float.h"

/// A row of continuous bars that share one fill, each taking up to its capacity in order. Its bars are its
/// direct `ProgressBarFloat` children, collected once; the scene supplies at least one, and the row grows by
/// copying the last. It never shrinks. It lays its bars out as a box container (a column when vertical).
class ProgressBarFloatMultiple : public eng::Clones<ProgressBarFloatMultiple, eng::BoxContainer> {
public:
    /// Grows the row to `n_bars_total` bars (copies named after the last with "D" appended), turns the first
    /// `n_bars_on` on (the rest, also those beyond the total, off), gives bar i `bars_data[i]` (else the
    /// first entry, else the default look) and spreads `fill` over the bars in order.
    void set_data(int n_bars_total, int n_bars_on,
                  const std::vector<ProgressBarFloat::BarData>& bars_data = {}, double fill = 0.0);
    /// Spreads `fill` over the bars in order; what is left after the last bar is dropped.
    void set_fill(double fill);
    /// The bars, in order.
    std::vector<ProgressBarFloat*> get_bars();

protected:
    // See Node::_ready
    void _ready() override;

private:
    void collect_bars();

    eng::RunState<std::vector<eng::Weak<ProgressBarFloat>>> _bars;
    eng::RunState<bool> _collected;
};
