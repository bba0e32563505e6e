#pragma once

#include "engine/core/signal.h"
#include "engine/ui/button.h"

/// A button that confirms by being held for `target_time` seconds. While held it reports its progress
/// every frame and completes once; released, it starts again from zero. A target of 0 or less completes on
/// the first held frame.
class TimedButton : public eng::Clones<TimedButton, eng::Button> {
public:
    double target_time = 1.0;    ///< seconds to hold
    bool being_pressed = false;  ///< a finger holds it
    double current_time = 0.0;   ///< seconds held
    bool finished = false;       ///< completed during this hold

    /// The share of the target held so far (with no target: 1 while held, else 0).
    double get_percent_time() const;

    /// Every held frame, with the share held.
    eng::Signal<double> time_upped;
    /// Released after some holding: back to zero.
    eng::Signal<> time_zeroed;
    /// Held for the whole target.
    eng::Signal<> time_completed;
    /// Every change of the share held.
    eng::Signal<double> time_changed;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
};
