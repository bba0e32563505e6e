#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/coro/timer_options.h"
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
    WaitList& frame_waiters() { return _frame_waiters; }
    /// The waiters resumed at the start of the next physics step.
    WaitList& physics_waiters() { return _physics_waiters; }
    /// Starts a one-shot timer; the returned signal fires once and keeps the timer alive.
    virtual std::shared_ptr<Signal<>> start_timer(double seconds, const TimerOptions& options) = 0;

protected:
    ~WaitHost() = default;

private:
    static inline WaitHost* _running = nullptr;
    WaitList _frame_waiters;
    WaitList _physics_waiters;
};

}  // namespace eng
