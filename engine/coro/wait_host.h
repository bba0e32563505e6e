#pragma once

#include "engine/coro/wait_list.h"

namespace eng {

/// Where the free awaitables (`next_frame`, `seconds`, ...) wait: the frames and timers of a scene tree.
///
/// One running tree per process: the running host is the last tree made that still exists. Chains whose
/// owner is in no tree wait in it; tests that make a second tree make it the running one until it goes.
/// Every host is in one list, the newest first, which tells both.
class WaitHost {
public:
    WaitHost(const WaitHost&) = delete;
    WaitHost& operator=(const WaitHost&) = delete;

    /// The running host, or null when no tree exists.
    static WaitHost* get_running() { return _hosts; }
    /// The only host while exactly one exists (the game's case), else null: then every chain waits in it,
    /// whether its owner is in that tree or in none.
    static WaitHost* get_sole() { return _sole; }

    /// The waiters resumed at the start of the next process frame.
    FrameWaitList& frame_waiters() { return _frame_waiters; }
    /// The waiters resumed at the start of the next physics step.
    FrameWaitList& physics_waiters() { return _physics_waiters; }
    /// The timed waits counted in process frames, or in physics steps.
    TimerWaitList& timer_waiters(bool in_physics) { return in_physics ? _physics_timers : _process_timers; }

protected:
    WaitHost() {
        _next_host = _hosts;
        if (_hosts) _hosts->_previous_host = this;
        _hosts = this;
        find_sole();
    }
    ~WaitHost() {
        (_previous_host ? _previous_host->_next_host : _hosts) = _next_host;
        if (_next_host) _next_host->_previous_host = _previous_host;
        find_sole();
    }

private:
    // Kept apart from the list, as every await reads it.
    static void find_sole() { _sole = _hosts && !_hosts->_next_host ? _hosts : nullptr; }

    static inline WaitHost* _sole = nullptr;
    static inline WaitHost* _hosts = nullptr;  ///< every host there is, the newest first
    WaitHost* _previous_host = nullptr;
    WaitHost* _next_host = nullptr;
    FrameWaitList _frame_waiters;
    FrameWaitList _physics_waiters;
    TimerWaitList _process_timers;
    TimerWaitList _physics_timers;
};

}  // namespace eng
