#pragma once

#include "engine/coro/coro.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"
#include "game/systems/ui/progress_bar_indexed_element.h"

/// An element whose lit state is an on/off switch. With `_when_disabling_play_off_first`, an element that
/// leaves the row's maximum stays visible until its switch has turned off.
class ProgressBarIndexedElementSwitchAnimation
    : public eng::Clones<ProgressBarIndexedElementSwitchAnimation, ProgressBarIndexedElement> {
public:
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _animation;  ///< on while lit
    bool _when_disabling_play_off_first = false;                ///< leaving: turn off, then hide

    // See ProgressBarIndexedElement::set_state
    void set_state(int index, int max, int fill, bool imediate) override;
    // See ProgressBarIndexedElement::link_parts_as_in
    void link_parts_as_in(const ProgressBarIndexedElement& original) override;
    /// Whether its index is within the row's maximum.
    bool is_state_on() const { return _state_on; }

private:
    eng::Coro<> hide_once_off();

    bool _state_on = false;
};
