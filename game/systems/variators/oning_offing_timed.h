#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node.h"

/// Turns something on and off in a fixed rhythm: on for `oning_time`, off for `offing_time`, and so on.
class OningOffingTimed : public eng::Clones<OningOffingTimed, eng::Node> {
public:
    // Rhythm
    double oning_time = 1.0;   ///< seconds of each on phase
    double offing_time = 1.0;  ///< seconds of each off phase
    bool start_on = false;     ///< the phase it starts in
    eng::Weak<eng::VisibleOnScreenNotifier3D>
        only_if_on_screen;  ///< when set, time passes only while on screen

    /// The current phase.
    bool is_on = false;

    /// Announces a phase: `on` or `off`, then `changed`; it leaves `is_on` as it is.
    void set_on(bool now_on);

    /// Emitted when an on phase is announced.
    eng::Signal<> on;
    /// Emitted when an off phase is announced.
    eng::Signal<> off;
    /// Emitted after `on` or `off`, with the phase.
    eng::Signal<bool> changed;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    double _time_left = 0.0;
    bool _running = false;
};
