#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace eng {

template <class T>
class Coro;
class WaitHost;

namespace detail {

struct CoroRoot;

/// Finds the tree an owner waits in; null for owners that name none.
using HostOf = WaitHost* (*)(const Object*);

/// How an owner of static type T names its tree: through `get_wait_host()` where T has it (nodes).
template <class T>
constexpr HostOf host_of_type() {
    if constexpr (requires(const T& t) {
                      { t.get_wait_host() } -> std::same_as<WaitHost*>;
                  })
        return [](const Object* owner) { return static_cast<const T*>(owner)->get_wait_host(); };
    else
        return nullptr;
}

/// What every coroutine frame of the engine carries: its owner and its place in the chain it runs in.
struct PromiseBase {
    Weak<Object> owner;
    HostOf host_of = nullptr;
    bool has_owner = false;
    PromiseBase* parent = nullptr;  ///< the coroutine that awaits this one
    PromiseBase* child = nullptr;   ///< the coroutine this one awaits now
    CoroRoot* root = nullptr;
    std::coroutine_handle<> continuation;
    std::coroutine_handle<> handle;

    /// A member coroutine is owned by its object: the object comes first, as the implicit parameter.
    // clang-format off
    template <class Self, class... A>
        requires std::derived_from<std::remove_cvref_t<Self>, Object>
    explicit PromiseBase(Self& self, A&...)
        : owner(const_cast<std::remove_cvref_t<Self>*>(&self)),
          host_of(host_of_type<std::remove_cvref_t<Self>>()),
          has_owner(true) {
        owner.watch();
    }
    // clang-format on
    PromiseBase() = default;
};

/// Resumes a suspended coroutine through its chain's checks: a chain with a dead owner ends silently instead.
void resume_leaf(PromiseBase* leaf);
/// Marks the chain that `leaf` belongs to as ended; its frames go at the next sweep.
void cancel_chain(PromiseBase* leaf);
/// The tree the chain of `leaf` waits in (see `next_frame`). With none, the chain ends: with one error
/// line naming `awaitable`, or silently when its owner is already gone.
WaitHost* wait_host_of(PromiseBase* leaf, const char* awaitable);

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) const noexcept {
        PromiseBase& p = h.promise();
        if (!p.continuation) return std::noop_coroutine();
        p.parent->child = nullptr;
        return p.continuation;
    }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseValue {
    std::optional<T> value;
    void return_value(T v) { value.emplace(std::move(v)); }
    T take() { return std::move(*value); }
};
template <>
struct PromiseValue<void> {
    void return_void() {}
    void take() {}
};

}  // namespace detail

/// A handle on a started coroutine chain: it can be asked whether it still runs and be cancelled.
class CoroRef {
public:
    CoroRef() = default;
    /// Whether the chain has neither finished nor ended.
    bool is_running() const;
    /// Ends the chain silently (its frames are destroyed, nothing after its current await runs).
    void cancel();
    /// Emitted when the chain returns normally (not when it is cancelled or its owner dies).
    Signal<>* finished_signal() const;

private:
    friend struct detail::CoroRoot;
    explicit CoroRef(Weak<Object> root) : _root(std::move(root)) {}
    Weak<Object> _root;
};

/// The engine's coroutine type. It starts suspended; `start` runs it as a root chain, `co_await` runs it
/// as a child of the awaiting coroutine and yields its result. After every resume, a chain whose owner
/// is gone ends silently and its frames are destroyed.
///
/// Ownership: a member coroutine is owned by its object; a free coroutine has the owner it is started
/// with, or none. A coroutine whose first parameter is an object reference reads as a member coroutine
/// of that object, so free coroutines take objects by pointer or weak handle (and everything by value).
template <class T = void>
class [[nodiscard]] Coro {
public:
    struct promise_type : detail::PromiseBase, detail::PromiseValue<T> {
        using detail::PromiseBase::PromiseBase;
        Coro get_return_object() {
            auto h = std::coroutine_handle<promise_type>::from_promise(*this);
            this->handle = h;
            return Coro(h);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// An empty coroutine (what an invalid coroutine callable returns): awaiting it returns at once.
    Coro() = default;
    Coro(Coro&& other) noexcept : _h(std::exchange(other._h, nullptr)) {}
    Coro& operator=(Coro&& other) noexcept {
        if (this != &other) {
            reset();
            _h = std::exchange(other._h, nullptr);
        }
        return *this;
    }
    Coro(const Coro&) = delete;
    Coro& operator=(const Coro&) = delete;
    ~Coro() { reset(); }

    /// Whether this object still holds a coroutine frame.
    bool valid() const { return bool(_h); }

    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            detail::PromiseBase& pp = parent.promise();
            detail::PromiseBase& cp = h.promise();
            cp.root = pp.root;
            cp.parent = &pp;
            cp.continuation = parent;
            pp.child = &cp;
            return h;
        }
        T await_resume() {
            if constexpr (std::is_void_v<T>) {
                if (h) h.promise().take();
            } else {
                return h ? h.promise().take() : T{};
            }
        }
    };

    /// Awaits the coroutine as a child of the current one; yields its result.
    Awaiter operator co_await() && noexcept { return Awaiter{_h}; }

    /// Hands the frame over (to the scheduler).
    Handle release() { return std::exchange(_h, nullptr); }

private:
    explicit Coro(Handle h) : _h(h) {}
    void reset() {
        if (_h) _h.destroy();
        _h = nullptr;
    }
    Handle _h{};
};

namespace detail {
/// Registers and runs a root chain; see `start`.
CoroRef start_root(std::coroutine_handle<> handle, PromiseBase* promise);
/// Registers and runs a root chain of a free coroutine owned by `owner`; see `start`.
CoroRef start_owned_root(std::coroutine_handle<> handle, PromiseBase* promise, Object* owner, HostOf host_of);
}  // namespace detail

/// Runs a coroutine as a root chain until its first suspension: a member coroutine owned by its object,
/// a free one with no owner (it runs until it returns or is cancelled).
template <class T>
CoroRef start(Coro<T>&& coro) {
    auto h = coro.release();
    if (!h) return {};
    return detail::start_root(h, &h.promise());
}

/// Runs a free coroutine as a root chain owned by `owner`: it ends silently once the owner is gone, and
/// waits in the owner's tree. A member coroutine already has its owner: naming one is refused with an
/// error line and the coroutine does not run; so is a null owner.
// clang-format off
template <class T, class Owner>
    requires std::derived_from<Owner, Object>
CoroRef start(Coro<T>&& coro, const Owner* owner) {
    // clang-format on
    auto h = coro.release();
    if (!h) return {};
    return detail::start_owned_root(h, &h.promise(), const_cast<Owner*>(owner),
                                    detail::host_of_type<Owner>());
}

/// Destroys the chains that were cancelled or whose owner is gone; the tree calls it every frame.
void sweep_coroutines();

/// Number of root chains alive (for tests and monitors).
std::size_t running_coroutine_count();

}  // namespace eng
