#pragma once

#include <cassert>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/coro/frame_pool.h"
#include "engine/coro/wait_host.h"

namespace eng {

template <class T>
class Coro;

namespace detail {

struct CoroRoot;
struct PromiseBase;

/// Where an owner of static type T keeps the tree its coroutines wait in: through `wait_host_slot()` where T
/// has it (nodes), else null. The place stays the owner's while the owner lives.
template <class T>
WaitHost* const* host_slot_of(const T& owner) {
    if constexpr (requires {
                      { owner.wait_host_slot() } -> std::same_as<WaitHost* const*>;
                  })
        return owner.wait_host_slot();
    else
        return nullptr;
}

/// What a coroutine's start, its end and the rare checks read: they come first in the frame, beside its entry
/// points, so that a resume writes none of the frame's first cache line (see PromiseBase).
struct PromiseLinks {
    PromiseLinks() = default;
    PromiseLinks(WaitHost* const* slot, Weak<Object> owned_by)
        : host_slot(slot), owner(std::move(owned_by)) {}

    /// Where the owner keeps the tree the coroutine waits in (the chain waits where its root's owner does)
    WaitHost* const* host_slot = nullptr;
    /// Its identity for handles, its finished signal and its scheduler slot (root coroutine only)
    CoroRoot* record = nullptr;
    Weak<Object> owner;             ///< set for member coroutines and for roots started with an owner
    PromiseBase* parent = nullptr;  ///< the coroutine that awaits this one
    PromiseBase* child = nullptr;   ///< the coroutine this one awaits now
};

/// What every coroutine frame of the engine carries: where it waits while suspended (see Parking), its
/// owner and its place in the chain it runs in. The chain's own state is kept in its root coroutine, so that
/// a resume reads nothing but the frames it runs.
struct PromiseBase : PromiseLinks, Parking {
    // The bits of `over`: the chain was ended; its root coroutine returned; its frames are being torn down.
    // Whether a resume of it is on the stack its innermost coroutine tells (see `running_place`).
    static constexpr std::uint8_t kCancelled = 1;
    static constexpr std::uint8_t kReturned = 2;
    static constexpr std::uint8_t kTearingDown = 4;
    /// `owner_ends_seen` of an ended chain, which no count of watched ends reaches: the one test that a
    /// resume makes of its owners sends it to the rare path, which finds it ended.
    static constexpr std::uint64_t kEndedChain = ~std::uint64_t{0};

    // What a resume and an await read and write comes last, in the line of the frame that holds the
    // coroutine's own resume point; `over` fills the end of Parking.
    /// How the chain is over, if it is (root coroutine only): a resume, once back, asks it in one step.
    std::uint8_t over = 0;
    PromiseBase* top = nullptr;  ///< the root coroutine of the chain, which holds the chain's state below
    std::uint64_t owner_ends_seen = 0;  ///< `watched_ends` when the chain last found its owners alive (root)
    std::coroutine_handle<> handle;

    /// A member coroutine is owned by its object: the object comes first, as the implicit parameter.
    // clang-format off
    template <class Self, class... A>
        requires std::derived_from<std::remove_cvref_t<Self>, Object>
    explicit PromiseBase(Self& self, A&...)
        : PromiseLinks(host_slot_of(self), Weak<Object>(const_cast<std::remove_cvref_t<Self>*>(&self))) {
        owner.watch();
    }
    // clang-format on
    PromiseBase() = default;

    /// Whether the coroutine has an owner that it dies with.
    bool has_owner() const { return !owner.is_null(); }
    /// Whether the chain was ended (root coroutine only).
    bool cancelled() const { return over & kCancelled; }
};

// The rare ends of a resume or an await, out of line so that the common path saves no registers for them.
/// Whether the chain still runs and its owners are all still there (then it notes `watched_ends`); ends
/// the chain if an owner went.
bool owners_alive(PromiseBase* top);
/// Ends a chain that has finished or was ended, once no resume of it is on the stack.
void finish_chain(PromiseBase* top);
/// The tree to wait in for a chain while several trees exist; see `wait_host_of`.
WaitHost* shared_wait_host(PromiseBase* top, const char* awaitable);

/// The frame that `promise` lives in. An engine coroutine's frame begins with its resume and destroy entry
/// points and its promise comes right after them (`Coro` checks so of every frame it makes), so a resume
/// reaches the frame from the promise without first reading the handle kept there.
inline std::coroutine_handle<> frame_of(PromiseBase* promise) {
    return std::coroutine_handle<>::from_address(reinterpret_cast<char*>(promise) - 2 * sizeof(void*));
}
/// Stops the program: a coroutine frame is not laid out as `frame_of` reads it (an unknown compiler).
[[noreturn]] void frame_layout_unknown();

/// Whether a resume of the chain of root `top` is on the stack (its innermost coroutine is parked in
/// `running_place`), or its frames are being torn down.
bool chain_running(const PromiseBase* top);

/// Resumes a suspended coroutine, which waits nowhere now, through its chain's checks: a chain with a dead
/// owner ends silently instead, as does one that was ended.
inline void resume_leaf(PromiseBase* leaf) {
    PromiseBase* top = leaf->top;
    // An owner can have gone only if a watched object ended since the chain last looked; an ended chain
    // never matches the count.
    if (top->owner_ends_seen != watched_ends() && !owners_alive(top)) return;
    // A chain runs from one place at a time: while it runs, none of its coroutines waits anywhere.
    assert(!chain_running(top) && "a coroutine chain resumed while it runs");
    leaf->parked_in = &running_place;
    frame_of(leaf).resume();
    if (top->over != 0) finish_chain(top);
}

/// Marks the chain that `leaf` belongs to as ended; its frames go at the next sweep.
void cancel_chain(PromiseBase* leaf);

/// The tree the chain of `leaf` waits in (see `next_frame`). With none, the chain ends: with one error
/// line naming `awaitable`, or silently when its owner is already gone.
inline WaitHost* wait_host_of(PromiseBase* leaf, const char* awaitable) {
    // With one tree, an owner is in it or in none: the chain waits there either way (one whose owner went
    // ends at its resume).
    if (WaitHost* sole = WaitHost::get_sole()) return sole;
    return shared_wait_host(leaf->top, awaitable);
}

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) const noexcept {
        PromiseBase& p = h.promise();
        if (!p.parent) {
            p.over |= PromiseBase::kReturned;
            return std::noop_coroutine();
        }
        p.parent->child = nullptr;
        return p.parent->handle;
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
            static_assert(alignof(promise_type) <= 2 * sizeof(void*), "the promise follows the entry points");
            static_assert(2 * sizeof(void*) + sizeof(detail::PromiseLinks) == 64,
                          "the parking starts the frame's second cache line");
            auto h = std::coroutine_handle<promise_type>::from_promise(*this);
            this->handle = h;
            if (detail::frame_of(this).address() != h.address()) [[unlikely]]
                detail::frame_layout_unknown();
            return Coro(h);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() noexcept { std::terminate(); }
        static void* operator new(std::size_t size) { return detail::allocate_frame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            detail::free_frame(frame, size);
        }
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
            cp.top = pp.top;
            cp.parent = &pp;
            pp.child = &cp;
            // The child runs in its parent's place.
            cp.parked_in = &detail::running_place;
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
CoroRef start_owned_root(std::coroutine_handle<> handle, PromiseBase* promise, Object* owner,
                         WaitHost* const* host_slot);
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
                                    owner ? detail::host_slot_of(*owner) : nullptr);
}

/// Destroys the chains that were cancelled or whose owner is gone; the tree calls it every frame.
void sweep_coroutines();

/// Number of root chains alive (for tests and monitors).
std::size_t running_coroutine_count();

}  // namespace eng
