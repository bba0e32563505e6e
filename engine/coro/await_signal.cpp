/*
 * Waits on several signals through one slot for each distinct signal, and resumes or cancels the
 * coroutine at most once. Setting _resumed before disarming makes later callbacks return early,
 * and the destructor withdraws waiters still registered.
 */
#include "engine/coro/await_signal.h"

#include <algorithm>

namespace eng::detail {

MultiSignalAwaiter::MultiSignalAwaiter(std::vector<SignalRef> signals, bool all) : _all(all) {
    for (auto& s : signals) {
        bool seen = std::any_of(_signals.begin(), _signals.end(),
                                [&](const SignalRef& other) { return other.address() == s.address(); });
        if (!seen) _signals.push_back(std::move(s));
    }
    // The size is final here: arm() hands out pointers to these slots, which growth would
    // invalidate.
    _slots = std::vector<Slot>(_signals.size());
}

MultiSignalAwaiter::~MultiSignalAwaiter() {
    disarm();
}

void MultiSignalAwaiter::arm() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        slot.owner = this;
        slot.index = i;
        slot.id = _signals[i].add_waiter(&slot, [&slot] { slot.owner->on_fired(slot); });
    }
}

void MultiSignalAwaiter::disarm() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        // Only a slot still waiting has a registration to withdraw.
        if (slot.id && !slot.fired && !slot.gone) _signals[i].remove_waiter(slot.id);
        slot.gone = true;
    }
}

void MultiSignalAwaiter::on_fired(Slot& slot) {
    if (_resumed) return;
    slot.fired = true;
    if (_first < 0) _first = static_cast<int>(slot.index);
    ++_fired;
    if (_all && _fired < _slots.size()) return;
    _resumed = true;
    disarm();
    // Nothing of this awaiter may be touched after the resume.
    resume_leaf(_leaf);
}

void MultiSignalAwaiter::on_gone(Slot& slot) {
    slot.gone = true;
    if (_resumed) return;
    bool none_left =
        std::all_of(_slots.begin(), _slots.end(), [](const Slot& s) { return s.gone || s.fired; });
    // Waiting for all fails with the first signal lost before the end; waiting for any goes on
    // while another can still fire.
    if (_all || none_left) {
        _resumed = true;
        disarm();
        cancel_chain(_leaf);
    }
}

void MultiSignalAwaiter::Slot::signal_destroyed() {
    owner->on_gone(*this);
}

}  // namespace eng::detail
