/*
 * Checks the times on entering the tree and announces the starting phase, then counts down on each
 * frame and flips the phase when its time runs out.
 */
#include "game/systems/variators/oning_offing_timed.h"

#include "engine/core/log.h"

void OningOffingTimed::set_on(bool now_on) {
    if (now_on) {
        on.emit();
    } else {
        off.emit();
    }
    changed.emit(now_on);
}

void OningOffingTimed::_enter_tree() {
    // A cycle that takes no time would flip for ever within one frame.
    _running = oning_time >= 0.0 && offing_time >= 0.0 && oning_time + offing_time > 0.0;
    if (!_running) {
        eng::push_error(eng::str("OningOffingTimed '", get_name(),
                                 "' needs non-negative times, not both zero; ",
                                 "it stays in its starting phase."));
    }
    is_on = start_on;
    set_on(is_on);
    _time_left = is_on ? oning_time : offing_time;
}

void OningOffingTimed::_process(double delta) {
    if (!_running) return;
    const eng::VisibleOnScreenNotifier3D* notifier = only_if_on_screen.get();
    if (notifier && !notifier->is_on_screen()) return;
    _time_left -= delta;
    // A long frame can cover several phases: with both times at 1, 0.5 left and a delta of 2, it
    // flips twice and leaves 0.5, so the rhythm does not drift.
    while (_time_left <= 0.0) {
        is_on = !is_on;
        set_on(is_on);
        _time_left += is_on ? oning_time : offing_time;
    }
}
