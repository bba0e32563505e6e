#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/coro/timer_options.h"

namespace eng {

/// Timers fire once this little time is left, so summed frame deltas land on the expected frame.
inline constexpr double TIMER_EPSILON = 1e-9;

/// A one-shot timer made by `SceneTree::create_timer`; the tree holds it until it fires.
class SceneTreeTimer : public Object {
public:
    SceneTreeTimer(double seconds, const TimerOptions& options) : _time_left(seconds), _options(options) {}

    /// Seconds until it fires.
    double get_time_left() const { return _time_left; }
    void set_time_left(double seconds) { _time_left = seconds; }
    /// Whether it runs while the tree is paused.
    bool is_process_always() const { return _options.process_always; }
    /// Whether it advances in physics steps rather than process frames.
    bool is_process_in_physics() const { return _options.in_physics; }
    /// Whether it advances in real time, ignoring the time scale.
    bool is_ignore_time_scale() const { return _options.ignore_time_scale; }

    /// Emitted once when the time is up.
    Signal<> timeout;

private:
    double _time_left;
    TimerOptions _options;
};

}  // namespace eng
