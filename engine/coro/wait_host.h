#pragma once

#include "engine/coro/wait_list.h"

namespace eng {

/// Where the free awaitables (`next_frame`, `seconds`, ...) wait: the frames and timers of a scene tree.
///
/// One running tree per process: the running host is the last tree made that still exists. Chains whose
/// owner is in no tree wait in it; tests that make a second tree make it the running one until it goes.
class WaitHost {
public:
    /// The running host, or null when no tree exists.
    static WaitHost* get_running() { return _running; }
    /// Makes `host` the running host (the tree calls it when it is made and when it goes).
    static void set_running(WaitHost* host) { _running = host; }

    /// The waiters resumed at the start of the next process frame.
    FrameWaitList& frame_waiters() { return _frame_waiters; }
    /// The waiters resumed at the start of the next physics step.
    FrameWaitList& physics_waiters() { return _physics_waiters; }
    /// The timed waits counted in process frames, or in physics steps.
    TimerWaitList& timer_waiters(bool in_physics) { return in_physics ? _physics_timers : _process_timers; }

protected:
    ~WaitHost() = default;

private:
    static inline WaitHost* _running = nullptr;
    FrameWaitList _frame_waiters;
    FrameWaitList _physics_waiters;
    TimerWaitList _process_timers;
    TimerWaitList _physics_timers;
};

}  // namespace eng
