/*
 * Builds waits out of coroutines. For await_all, each signal or coroutine gets a helper that
 * raises a shared counter when done, and the caller compares that counter with the list size once
 * per frame.
 */
#include "game/systems/utils/await_utils.h"

#include <memory>

#include "engine/coro/await_frame.h"

namespace {

// How many elements of one `await_all` list are done; its helpers outlive it when it stops early.
struct Progress {
    std::size_t done = 0;
};

eng::Coro<> count_signal(eng::SignalRef signal, std::shared_ptr<Progress> progress) {
    std::vector<eng::SignalRef> one{std::move(signal)};
    auto waiter = eng::any_of(std::move(one));
    co_await waiter;
    ++progress->done;
}

// Taking the callable by value keeps it in this coroutine's frame until the run it started has
// ended.
eng::Coro<> count_coroutine(eng::Callable<eng::Coro<>()> callable, std::shared_ptr<Progress> progress) {
    eng::Coro<> run = callable.call();
    co_await std::move(run);
    ++progress->done;
}

}  // namespace

eng::Coro<> AwaitUtils::all(std::vector<eng::SignalRef> signals) {
    auto waiter = eng::all_of(std::move(signals));
    co_await waiter;
}

eng::Coro<> AwaitUtils::any(std::vector<eng::SignalRef> signals) {
    auto waiter = eng::any_of(std::move(signals));
    co_await waiter;
}

eng::Coro<> AwaitUtils::await_all(std::vector<Awaitable> list, eng::Node* node) {
    // The node is watched, not kept alive. Once it is gone the wait ends, but helpers already
    // started are not cancelled here.
    eng::Weak<eng::Node> watched(node);
    auto progress = std::make_shared<Progress>();
    for (auto& element : list) {
        if (auto* signal = std::get_if<eng::SignalRef>(&element)) {
            eng::start(count_signal(*signal, progress));
        } else if (auto* function = std::get_if<eng::Callable<void()>>(&element)) {
            function->call();
            // A plain function is done when its call returns, so a list of nothing else finishes
            // without waiting for a frame.
            ++progress->done;
        } else {
            eng::start(count_coroutine(std::get<eng::Callable<eng::Coro<>()>>(element), progress));
        }
    }
    while (progress->done < list.size() && watched.get()) co_await eng::next_frame();
}
