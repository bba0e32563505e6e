#include "engine/scene/timer.h"

#include "engine/scene/scene_tree_timer.h"

namespace eng {

Timer::Timer(const Timer& other)
    : Clones(other),
      wait_time(other.wait_time),
      one_shot(other.one_shot),
      autostart(other.autostart),
      _callback(other._callback) {}

void Timer::_ready() {
    if (autostart) start();
}

void Timer::start(double seconds) {
    if (seconds > 0) wait_time = seconds;
    _time_left = wait_time;
    _running = true;
}

void Timer::stop() {
    _running = false;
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
    if (!_running || _paused) return;
    _time_left -= delta;
    if (_time_left > TIMER_EPSILON) return;
    if (one_shot) {
        _running = false;
        _time_left = 0;
    } else {
        _time_left += wait_time;
        if (_time_left <= TIMER_EPSILON) _time_left = wait_time;
    }
    timeout.emit();
}

}  // namespace eng
