#pragma once

#include "engine/anim/tweener.h"

namespace eng {

/// Does nothing for a while: a pause between steps.
class IntervalTweener final : public Tweener {
public:
    /// A pause of `seconds`.
    explicit IntervalTweener(double seconds) { _duration = seconds; }

    // See Tweener::step
    bool step(double& delta) override {
        if (_run.finished) return false;
        const double local = advance_clock(delta);
        if (local + TIME_SLACK >= _duration) return finish(delta, local, _duration);
        delta = 0;
        return true;
    }
};

}  // namespace eng
