#pragma once

#include "engine/anim/animation_player.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

/// A panel of a challenge, shown and hidden in one of three styles that its `animation` selects: an on/off
/// animation switch (switchable: it stays up until hidden), any other animation player, which must hold
/// the animation "one_shot" (one-shot: it shows and hides itself with that animation), or none (plain: it
/// appears and disappears at once). The animations make the panel visible; only a plain one shows itself.
///
/// Hiding a switchable panel that was never shown leaves it Hiding without `hide_completed`, since its
/// switch is already off; showing it later works as usual.
class ChallengePanel : public eng::Clones<ChallengePanel, eng::Control> {
public:
    /// Where the panel is; it starts Undefined.
    enum class State { Undefined, Hidden, Showing, Shown, Hiding };

    eng::Weak<eng::AnimationPlayer> animation;  ///< the style's animation player, or none

    /// Shows the panel, unless it is showing or shown.
    virtual void panel_show();
    /// Hides the panel, unless it is hiding or hidden.
    virtual void panel_hide();
    /// Where the panel is.
    State get_state() const { return _state; }

    /// The panel came fully up.
    eng::Signal<> show_completed;
    /// The panel went away (it is hidden by then).
    eng::Signal<> hide_completed;

protected:
    // See Node::_ready
    void _ready() override;

    /// Enters `state`: Hidden hides the panel and emits `hide_completed`, Shown emits `show_completed`;
    /// the state it is in already does nothing.
    void set_state(State state);

private:
    void on_one_shot_finished();

    State _state = State::Undefined;
};
