/*
 * Drives an element's visibility and its switch together. When hiding is delayed, set_state starts
 * a coroutine that waits for the switch and then applies whatever _state_on holds by then.
 */
#include "game/systems/ui/progress_bar_indexed_element_switch_animation.h"

#include "game/systems/ui/links_in_copy.h"

void ProgressBarIndexedElementSwitchAnimation::set_state(int index, int max, int fill, bool imediate) {
    _state_on = index < max;
    // An immediate call never delays the hiding.
    const bool off_first = !_state_on && !imediate && _when_disabling_play_off_first;
    if (!off_first) set_visible(_state_on);
    Switch_Oning_Offing_AnimationPlayer* animation = _animation.get();
    if (!animation) return;
    const bool lit = index < fill;
    if (imediate) {
        animation->set_switch_immediate(lit, true);
    } else {
        animation->set_switch(lit);
    }
    if (off_first) {
        // The fill may exceed the maximum: with maximum 2 and fill 5, index 3 was just switched on
        // although it is leaving, so it is turned off here.
        animation->set_switch(false);
        eng::start(hide_once_off());
    }
}

// A later call may have brought the element back meanwhile: the latest state decides.
eng::Coro<> ProgressBarIndexedElementSwitchAnimation::hide_once_off() {
    if (Switch_Oning_Offing_AnimationPlayer* animation = _animation.get())
        co_await animation->await_turned_off();
    set_visible(_state_on);
}

void ProgressBarIndexedElementSwitchAnimation::link_parts_as_in(const ProgressBarIndexedElement& original) {
    // An original of another kind leaves the link unchanged.
    const auto* same = dynamic_cast<const ProgressBarIndexedElementSwitchAnimation*>(&original);
    if (same) _animation = link_in_copy(original, *this, same->_animation);
}
