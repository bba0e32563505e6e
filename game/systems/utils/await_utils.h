#pragma once

#include <variant>
#include <vector>

#include "engine/core/callable.h"
#include "engine/coro/await_signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// Waiting for several signals or coroutines at once.
class AwaitUtils {
public:
    /// One element of an `await_all` list: a signal to see fire once, a function to call, or a coroutine
    /// to run to its end.
    using Awaitable = std::variant<eng::SignalRef, eng::Callable<void()>, eng::Callable<eng::Coro<>()>>;

    /// Returns once every signal has fired once (a signal listed twice counts once); at once for none.
    static eng::Coro<> all(std::vector<eng::SignalRef> signals);
    /// Returns when the first of the signals fires; at once for none.
    static eng::Coro<> any(std::vector<eng::SignalRef> signals);
    /// Starts every callable at once, in list order, each as its own coroutine; returns in the first frame
    /// in which every signal has fired once and every callable has returned, or once `node` is gone.
    static eng::Coro<> await_all(std::vector<Awaitable> list, eng::Node* node);
};
