#pragma once

namespace eng {

class Tween;

/// One job of a Tween step (a property move, a method call over time, a pause, a callback, a nested tween).
/// All tweeners of a step run side by side; the step ends when the last of them ends.
class Tweener {
public:
    virtual ~Tweener() = default;

    /// Resets the tweener for a new run of its step (every loop starts its steps again).
    virtual void start() {
        _elapsed = 0;
        _finished = false;
    }
    /// Advances by `delta` seconds; then `delta` holds the time left over once the tweener finished
    /// (0 while it still runs). Returns whether it still runs.
    virtual bool step(double& delta) = 0;
    /// Whether the objects the tweener works on still exist; a tween with an invalid tweener dies.
    virtual bool is_target_valid() const { return true; }
    /// Whether it ran to its end in the current run.
    bool is_finished() const { return _finished; }

protected:
    /// Differences below this count as none, so sums of frame deltas land on the durations they add up to.
    static constexpr double TIME_SLACK = 1e-9;

    /// Adds `delta` to the elapsed time; returns the time since the delay ended, negative while waiting.
    double advance_clock(double delta) {
        _elapsed += delta;
        const double local = _elapsed - _delay;
        return local + TIME_SLACK < 0 ? local : (local < 0 ? 0 : local);
    }
    /// Ends the tweener: `local` is its time since the delay, `duration` its length.
    bool finish(double& delta, double local, double duration) {
        delta = local > duration ? local - duration : 0;
        _finished = true;
        return false;
    }

    double _elapsed = 0;
    double _delay = 0;
    bool _finished = false;

private:
    friend class Tween;
    // The next tweener of the same step, so that stepping reads no list.
    Tweener* _next_in_step = nullptr;
};

}  // namespace eng
