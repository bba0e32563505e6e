/*
 * Measures how long a button is held: the press signals only set a flag, and _process adds up
 * time, reports progress and completes once per hold.
 */
#include "game/systems/ui/timed_button.h"

void TimedButton::_ready() {
    button_down.connect(this, [this] { being_pressed = true; });
    button_up.connect(this, [this] { being_pressed = false; });
    time_changed.emit(get_percent_time());
}

double TimedButton::get_percent_time() const {
    // Avoids dividing by zero.
    if (target_time <= 0.0) return being_pressed ? 1.0 : 0.0;
    return current_time / target_time;
}

void TimedButton::_process(double delta) {
    if (being_pressed && !finished) {
        current_time += delta;
        if (current_time >= target_time) {
            // Blocks further counting until release. The time may overshoot, so 1.0 is sent
            // instead of the ratio.
            finished = true;
            time_upped.emit(1.0);
            time_completed.emit();
            time_changed.emit(1.0);
        } else {
            time_upped.emit(get_percent_time());
            time_changed.emit(get_percent_time());
        }
    } else if (!being_pressed && current_time > 0.0) {
        // Zeroing the time makes the reset fire once per release.
        current_time = 0.0;
        finished = false;
        time_zeroed.emit();
        time_changed.emit(0.0);
    }
}
