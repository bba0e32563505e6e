#pragma once

#include "engine/anim/tweener.h"
#include "engine/core/callable.h"

namespace eng {

/// Calls a function once, after an optional delay.
class CallbackTweener final : public Tweener {
public:
    /// A call of `callback`.
    explicit CallbackTweener(Callable<void()> callback) : _callback(std::move(callback)) {}

    /// Waits `seconds` before the call.
    CallbackTweener& set_delay(double seconds) {
        _delay = seconds;
        return *this;
    }

    // See Tweener::step
    bool step(double& delta) override {
        if (_run.finished) return false;
        const double local = advance_clock(delta);
        if (local < 0) {
            delta = 0;
            return true;
        }
        // Marked first: the call may stop or restart the tween that runs it.
        finish(delta, local, 0);
        _callback.call();
        return false;
    }
    // See Tweener::is_target_valid
    bool is_target_valid() const override { return _callback.is_valid(); }

private:
    Callable<void()> _callback;
};

}  // namespace eng
