#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace eng {

/// Timers fire once this little time is left, so summed frame deltas land on the expected frame.
inline constexpr double TIMER_EPSILON = 1e-9;

/// A one-shot timer made by `SceneTree::create_timer`; the tree holds it until it fires.
class SceneTreeTimer : public Object {
public:
    SceneTreeTimer(double seconds, bool process_always, bool process_in_physics, bool ignore_time_scale)
        : _time_left(seconds),
          _process_always(process_always),
          _process_in_physics(process_in_physics),
          _ignore_time_scale(ignore_time_scale) {}

    /// Seconds until it fires.
    double get_time_left() const { return _time_left; }
    void set_time_left(double seconds) { _time_left = seconds; }
    /// Whether it runs while the tree is paused.
    bool is_process_always() const { return _process_always; }
    /// Whether it advances in physics steps rather than process frames.
    bool is_process_in_physics() const { return _process_in_physics; }
    /// Whether it advances in real time, ignoring the time scale.
    bool is_ignore_time_scale() const { return _ignore_time_scale; }

    /// Emitted once when the time is up.
    Signal<> timeout;

private:
    double _time_left;
    bool _process_always;
    bool _process_in_physics;
    bool _ignore_time_scale;
};

}  // namespace eng
