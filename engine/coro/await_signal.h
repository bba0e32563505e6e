#pragma once

#include <coroutine>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/coro/coro.h"

namespace eng {

namespace detail {

template <class... Args>
struct SignalResult {
    using type = std::tuple<std::decay_t<Args>...>;
    static type take(std::optional<type>& v) { return std::move(*v); }
};
template <>
struct SignalResult<> {
    using type = std::tuple<>;
    static void take(std::optional<type>&) {}
};
template <class A>
struct SignalResult<A> {
    using type = std::tuple<std::decay_t<A>>;
    static std::decay_t<A> take(std::optional<type>& v) { return std::move(std::get<0>(*v)); }
};

}  // namespace detail

/// Awaits one emission of a signal; yields nothing, the single argument, or a tuple of the arguments.
/// If the signal is destroyed first, the awaiting chain ends silently.
template <class... Args>
class SignalAwaiter final : public SignalWaiter {
public:
    explicit SignalAwaiter(Signal<Args...>& signal) : _signal(&signal) {}
    SignalAwaiter(const SignalAwaiter&) = delete;
    SignalAwaiter& operator=(const SignalAwaiter&) = delete;
    ~SignalAwaiter() {
        if (_signal && !_fired && _id) _signal->remove_waiter(_id);
    }

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        _leaf = &h.promise();
        _leaf->parked_in = nullptr;  // it waits on the signal, in no list
        _id = _signal->add_waiter(this, [this](const Args&... args) { fire(args...); });
    }
    auto await_resume() { return detail::SignalResult<Args...>::take(_values); }

    // See SignalWaiter::signal_destroyed
    void signal_destroyed() override {
        _signal = nullptr;
        detail::cancel_chain(_leaf);
    }

private:
    void fire(const Args&... args) {
        // After the resume this awaiter may be gone, and the signal too: touch nothing afterwards.
        _fired = true;
        _values.emplace(args...);
        detail::resume_leaf(_leaf);
    }

    Signal<Args...>* _signal;
    std::uint64_t _id = 0;
    bool _fired = false;
    detail::PromiseBase* _leaf = nullptr;
    std::optional<typename detail::SignalResult<Args...>::type> _values;
};

/// `co_await signal` waits for its next emission.
template <class... Args>
SignalAwaiter<Args...> operator co_await(Signal<Args...>& signal) {
    return SignalAwaiter<Args...>(signal);
}

/// Any signal seen without its argument types, for waiting on lists of mixed signals.
class SignalRef {
public:
    template <class... Args>
    SignalRef(Signal<Args...>& signal)
        : _add([&signal](SignalWaiter* w, std::function<void()> fn) {
              return signal.add_waiter(w, [fn = std::move(fn)](const Args&...) { fn(); });
          }),
          _remove([&signal](std::uint64_t id) { signal.remove_waiter(id); }),
          _address(&signal) {}

    /// Registers a waiter that is told of the signal's next emission or of its destruction.
    std::uint64_t add_waiter(SignalWaiter* waiter, std::function<void()> fn) const {
        return _add(waiter, std::move(fn));
    }
    /// Removes a waiter registered before.
    void remove_waiter(std::uint64_t id) const { _remove(id); }
    /// The signal's identity.
    const void* address() const { return _address; }

private:
    std::function<std::uint64_t(SignalWaiter*, std::function<void()>)> _add;
    std::function<void(std::uint64_t)> _remove;
    const void* _address;
};

namespace detail {

// Shared by any_of and all_of: waits on each signal once and resumes when `enough` of them fired.
class MultiSignalAwaiter {
public:
    MultiSignalAwaiter(std::vector<SignalRef> signals, bool all);
    MultiSignalAwaiter(const MultiSignalAwaiter&) = delete;
    MultiSignalAwaiter& operator=(const MultiSignalAwaiter&) = delete;
    ~MultiSignalAwaiter();

    bool await_ready() const noexcept { return _slots.empty(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        _leaf = &h.promise();
        _leaf->parked_in = nullptr;  // it waits on the signals, in no list
        arm();
    }
    /// The index of the first signal that fired (-1 for an empty list).
    int await_resume() const { return _first; }

private:
    struct Slot final : SignalWaiter {
        MultiSignalAwaiter* owner = nullptr;
        std::size_t index = 0;
        std::uint64_t id = 0;
        bool fired = false;
        bool gone = false;
        void signal_destroyed() override;
    };
    void arm();
    void on_fired(Slot& slot);
    void on_gone(Slot& slot);
    void disarm();

    std::vector<SignalRef> _signals;
    std::vector<Slot> _slots;
    bool _all;
    bool _resumed = false;
    int _first = -1;
    std::size_t _fired = 0;
    PromiseBase* _leaf = nullptr;
};

}  // namespace detail

/// Waits until the first of the signals fires; yields its index. An empty list returns at once.
/// The chain ends silently if every signal is destroyed first.
inline detail::MultiSignalAwaiter any_of(std::vector<SignalRef> signals) {
    return detail::MultiSignalAwaiter(std::move(signals), false);
}
/// Waits until every signal has fired once (a signal listed twice counts once). An empty list returns at
/// once. The chain ends silently if a signal is destroyed before it fired.
inline detail::MultiSignalAwaiter all_of(std::vector<SignalRef> signals) {
    return detail::MultiSignalAwaiter(std::move(signals), true);
}

}  // namespace eng
