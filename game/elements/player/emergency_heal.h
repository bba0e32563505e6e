#pragma once

#include <limits>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/signal.h"
#include "engine/math/easing.h"
#include "engine/scene/node.h"

class Player;

/// The emergency heal: on the last hit point, with the heal upgrade bought, putting down enough fingers
/// heals one point once they have been held for `time_needed`, in `steps` visible steps. Lifting a finger
/// so that too few are left falls back. A child of the player.
class EmergencyHeal : public eng::Clones<EmergencyHeal, eng::Node> {
public:
    int fingers_needed = 2;    ///< live touches needed
    int hp_or_less = 1;        ///< heals only at this many hit points or fewer
    double time_needed = 5.0;  ///< seconds of a heal
    int steps = 5;             ///< visible steps of a heal
    double time_decay =
        std::numeric_limits<double>::infinity();  ///< fall-back seconds (infinite or 0: at once)
    eng::Trans trans_heal = eng::Trans::Linear;
    eng::Ease ease_heal = eng::Ease::In;
    eng::Trans trans_decay = eng::Trans::Linear;
    eng::Ease ease_decay = eng::Ease::In;

    eng::Signal<> healing_start;
    eng::Signal<float> healing_change_total;  ///< the progress, at every change
    eng::Signal<> healing_step;               ///< the step rose
    eng::Signal<> healing_completed;
    eng::Signal<> healing_decayed;

    /// The heal upgrade is bought and the player is alive with few enough hit points.
    bool can_heal() const;
    /// `can_heal` with enough fingers down.
    bool trying_to_heal() const;
    /// Whether a heal or a fall-back runs.
    bool is_healing() const;
    /// A finger came down: a heal starts when the conditions now hold.
    void add_finger();
    /// A finger was lifted: a running heal falls back when they no longer hold.
    void remove_finger();
    /// Starts a heal.
    void tween_heal();
    /// Starts a fall-back.
    void tween_release();
    /// Stops the running heal or fall-back where it is.
    void cancel_tween();

    float get_current_healing_process() const { return _process; }
    void set_current_healing_process(float value);
    int get_current_healing_step() const { return _step; }
    void set_current_healing_step(int value);

protected:
    // See Node::_ready
    void _ready() override;

private:
    Player* player() const;
    void complete();
    std::shared_ptr<eng::Tween> tween_both(float process, int step, double duration, eng::Trans trans,
                                           eng::Ease ease);

    float _process = 0.0f;
    int _step = 0;
    std::shared_ptr<eng::Tween> _tween;
};
