#pragma once

#include <coroutine>

#include "engine/coro/await_signal.h"
#include "engine/coro/coro.h"
#include "engine/coro/timer_options.h"
#include "engine/coro/wait_host.h"
#include "engine/coro/wait_list.h"

namespace eng {

/// Waits in the process frames, or the physics steps, of a tree, which resumes the suspended coroutine from
/// its list.
template <bool Physics>
class FrameAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::PromiseBase* leaf = &h.promise();
        WaitHost* host = detail::wait_host_of(leaf, Physics ? "next_physics_frame" : "next_frame");
        if (host) (Physics ? host->physics_waiters() : host->frame_waiters()).park(leaf);
    }
    void await_resume() const noexcept {}
};

/// Waits on a timer of a tree, which counts it down in its list of timed waits and resumes the coroutine.
class TimerAwaiter {
public:
    TimerAwaiter(double seconds, TimerOptions options) : _seconds(seconds), _options(options) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::PromiseBase* leaf = &h.promise();
        if (WaitHost* host = detail::wait_host_of(leaf, "seconds"))
            host->timer_waiters(_options.in_physics).park(leaf, _seconds, _options);
    }
    void await_resume() const noexcept {}

private:
    double _seconds;
    TimerOptions _options;
};

// The free awaitables find their tree when they suspend, by one rule: the tree of the chain's owner (the
// owner it was started with, or the object of its root member coroutine) when that is a node in a tree,
// else the running tree (see WaitHost). A chain with no tree to wait in ends with one error line.

/// `co_await next_frame()`: resumes at the start of the next process frame.
inline FrameAwaiter<false> next_frame() {
    return {};
}
/// `co_await next_physics_frame()`: resumes at the start of the next physics step.
inline FrameAwaiter<true> next_physics_frame() {
    return {};
}
/// `co_await frames(n)`: resumes after n process frames.
Coro<> frames(int count);
/// `co_await seconds(0.5)`: waits on a one-shot tree timer; by default it runs while paused, in process
/// frames and in scaled time.
inline TimerAwaiter seconds(double duration, TimerOptions options = {}) {
    return TimerAwaiter(duration, options);
}

}  // namespace eng
