#pragma once

#include <bit>
#include <cstdint>

#include "engine/math/easing.h"

namespace eng {

class Tween;

/// One job of a Tween step (a property move, a method call over time, a pause, a callback, a nested tween).
/// All tweeners of a step run side by side; the step ends when the last of them ends.
///
/// The clock, the length and the easing live here, at the same place in every tweener, so that a tween
/// steps the middle of an eased move (most of its frames) through `_write` without a virtual call.
class Tweener {
public:
    virtual ~Tweener() = default;
    // A tweener's write may read the tweener itself, which a copy would still point at.
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    /// Resets the tweener for a new run of its step (every loop starts its steps again).
    virtual void start() {
        _elapsed = 0;
        _run.finished = false;
    }
    /// Advances by `delta` seconds; then `delta` holds the time left over once the tweener finished
    /// (0 while it still runs). Returns whether it still runs.
    virtual bool step(double& delta) = 0;
    /// Whether the objects the tweener works on still exist; a tween with an invalid tweener dies.
    virtual bool is_target_valid() const { return true; }
    /// Whether it ran to its end in the current run.
    bool is_finished() const { return _run.finished; }

protected:
    /// Differences below this count as none, so sums of frame deltas land on the durations they add up to.
    static constexpr double TIME_SLACK = 1e-9;
    /// Writes the value at eased weight `w` of the move at `move` (what the tweener gave with it), or
    /// returns false, writing nothing, when the target is gone.
    using Write = bool (*)(const void* move, double w);

    Tweener() = default;
    Tweener(double duration, Trans trans, Ease ease, Write write, const void* move)
        : _duration(duration), _easing{trans, ease}, _write(write), _move(move) {}

    /// Adds `delta` to the elapsed time; returns the time since the delay ended, negative while waiting.
    double advance_clock(double delta) {
        _elapsed += delta;
        const double local = _elapsed - _delay;
        return local + TIME_SLACK < 0 ? local : (local < 0 ? 0 : local);
    }
    /// Ends the tweener: `local` is its time since the delay, `duration` its length.
    bool finish(double& delta, double local, double duration) {
        delta = local > duration ? local - duration : 0;
        _run.finished = true;
        return false;
    }
    /// The eased weight at `local` seconds into the run.
    double weight(double local) const { return ease_value(_easing, local / _duration); }

    double _elapsed = 0;
    double _delay = 0;
    double _duration = 0;
    Easing _easing;
    // Whether it ran to its end in the current run (`finished`), and whether the ends of its move are known,
    // so that `_write` can run (`begun`; only tweeners with a `_write` set it). Side by side, so that the
    // stepping of most tweens asks both at once every frame.
    struct RunFlags {
        bool finished = false;
        bool begun = false;
    };
    RunFlags _run;

private:
    friend class Tween;
    // Whether the move is under way, so that `_write` may step it: begun and not finished.
    bool is_moving() const {
        return std::bit_cast<std::uint16_t>(_run) ==
               std::bit_cast<std::uint16_t>(RunFlags{.finished = false, .begun = true});
    }
    static_assert(sizeof(RunFlags) == sizeof(std::uint16_t));

    // Set by the tweeners that move a value over `_duration`, with what the write reads.
    Write _write = nullptr;
    const void* _move = nullptr;
    // The next tweener of the same step, so that stepping reads no list.
    Tweener* _next_in_step = nullptr;
};

}  // namespace eng
