/*
 * Counts down in either the process or the physics callback, whichever matches the chosen mode;
 * both feed one shared step.
 */
#include "engine/scene/timer.h"

#include "engine/scene/scene_tree_timer.h"

namespace eng {

void Timer::_ready() {
    if (autostart) start();
}

void Timer::start(double seconds) {
    if (seconds > 0) wait_time = seconds;
    *_countdown = {wait_time, true};
}

void Timer::stop() {
    _countdown->running = false;
}

void Timer::set_process_callback(ProcessCallback callback) {
    _callback = callback;
}

void Timer::_process(double delta) {
    if (_callback == ProcessCallback::Idle) advance(delta);
}

void Timer::_physics_process(double delta) {
    if (_callback == ProcessCallback::Physics) advance(delta);
}

void Timer::advance(double delta) {
    Countdown& c = *_countdown;
    if (!c.running || _paused) return;
    c.left -= delta;
    if (c.left > TIMER_EPSILON) return;
    if (one_shot) {
        c = {};
    } else {
        // Keeps the overshoot so periods don't drift: 0.2 left minus a 0.5 delta is -0.3, and a
        // wait of 1.0 makes it 0.7.
        c.left += wait_time;
        // A delta longer than a whole period emits once and begins a full wait.
        if (c.left <= TIMER_EPSILON) c.left = wait_time;
    }
    timeout.emit();
}

}  // namespace eng
