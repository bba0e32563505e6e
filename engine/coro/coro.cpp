#include "engine/coro/coro.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/coro/wait_host.h"

namespace eng {

namespace detail {

/// One started chain, as handles see it: the scheduler owns it and destroys its frames when it ends. Its
/// running state is kept in its root coroutine (`top`), which lives as long as the record.
struct CoroRoot : Object {
    PromiseBase* top = nullptr;  ///< null once its frames are being destroyed
    std::size_t index = 0;
    Signal<> finished;

    static CoroRef ref(CoroRoot* root) { return CoroRef(Weak<Object>(root)); }
};

namespace {

struct Scheduler {
    std::vector<std::unique_ptr<CoroRoot>> roots;
    // A sweep finds something only after a chain was ended without being destroyed, or an owner ended.
    bool ended = false;
    std::uint64_t owner_ends_seen = 0;

    ~Scheduler() {
        // Whatever still waits at exit is ended, so no frame is leaked.
        while (!roots.empty()) destroy(roots.back()->top);
    }

    void destroy(PromiseBase* top) {
        // Marked torn down and ended, so that nothing resumes, cancels or sweeps it again.
        top->over |= PromiseBase::kTearingDown | PromiseBase::kCancelled;
        top->owner_ends_seen = PromiseBase::kEndedChain;
        CoroRoot* record = top->record;
        record->top = nullptr;
        std::size_t i = record->index;
        std::unique_ptr<CoroRoot> owned = std::move(roots[i]);
        if (i + 1 != roots.size()) {
            roots[i] = std::move(roots.back());
            roots[i]->index = i;
        }
        roots.pop_back();
        // Destroying the root frame destroys its awaiters and, through them, every child frame.
        top->handle.destroy();
    }
};

Scheduler& scheduler() {
    static Scheduler s;
    return s;
}

// Ends a chain that may be running: its frames go when it settles or at the next sweep.
void end_chain(PromiseBase* top) {
    top->over |= PromiseBase::kCancelled;
    top->owner_ends_seen = PromiseBase::kEndedChain;
    scheduler().ended = true;
}

bool chain_alive(const PromiseBase* top) {
    for (const PromiseBase* p = top; p; p = p->child)
        if (p->has_owner() && !p->owner.get()) return false;
    return true;
}

void settle(PromiseBase* top) {
    if (top->over && !chain_running(top)) finish_chain(top);
}

}  // namespace

bool chain_running(const PromiseBase* top) {
    if (top->over & PromiseBase::kTearingDown) return true;
    const PromiseBase* innermost = top;
    while (innermost->child) innermost = innermost->child;
    return innermost->parked_in == &running_place;
}

void frame_layout_unknown() {
    push_error("Coroutine: its frame is not laid out as resumes expect; the program stops.");
    std::abort();
}

void finish_chain(PromiseBase* top) {
    bool done = top->over & PromiseBase::kReturned;
    // Marked while torn down, so that re-entrant cancels and sweeps leave it alone.
    top->over |= PromiseBase::kTearingDown;
    if (done) top->record->finished.emit();
    scheduler().destroy(top);
}

bool owners_alive(PromiseBase* top) {
    if (top->cancelled()) return false;
    const std::uint64_t owner_ends = watched_ends();
    if (!chain_alive(top)) {
        end_chain(top);
        settle(top);
        return false;
    }
    top->owner_ends_seen = owner_ends;
    return true;
}

namespace {

// Ends a chain that has no tree to wait in, with one error line naming `awaitable`.
WaitHost* no_wait_host(PromiseBase* top, const char* awaitable) {
    push_error(str("Coroutine: no scene tree to wait in for ", awaitable, "; the coroutine ends."));
    end_chain(top);
    return nullptr;
}

}  // namespace

WaitHost* shared_wait_host(PromiseBase* top, const char* awaitable) {
    WaitHost* const* slot = top->host_slot;
    if (slot) {
        // Unless a watched object ended since the chain found its owners alive, the owner is still there
        // and so is the place where it keeps its tree.
        if (top->owner_ends_seen != watched_ends() && !top->owner.get()) {
            end_chain(top);  // it would end at its next resume anyway
            return nullptr;
        }
        if (WaitHost* host = *slot) return host;
    }
    if (WaitHost* host = WaitHost::get_running()) return host;
    return no_wait_host(top, awaitable);
}

void cancel_chain(PromiseBase* leaf) {
    // Only marked: the caller may be in the middle of destroying what the frames refer to.
    if (leaf->top) end_chain(leaf->top);
}

namespace {

CoroRef register_root(std::coroutine_handle<> handle, PromiseBase* promise, Object* owner,
                      WaitHost* const* host_slot) {
    auto root = std::make_unique<CoroRoot>();
    CoroRoot* r = root.get();
    r->top = promise;
    // A free coroutine started with an owner holds it as a member coroutine holds its object, and waits in
    // its tree.
    if (owner) {
        promise->owner = owner;
        promise->owner.watch();
        promise->host_slot = host_slot;
    }
    promise->top = promise;
    promise->record = r;
    Scheduler& s = scheduler();
    r->index = s.roots.size();
    s.roots.push_back(std::move(root));
    CoroRef ref = CoroRoot::ref(r);
    promise->owner_ends_seen = watched_ends();
    if (!chain_alive(promise)) {
        s.destroy(promise);
        return ref;
    }
    promise->parked_in = &running_place;
    handle.resume();
    // Its first run is over, whatever it awaits now.
    if (promise->over) finish_chain(promise);
    return ref;
}

}  // namespace

CoroRef start_root(std::coroutine_handle<> handle, PromiseBase* promise) {
    return register_root(handle, promise, nullptr, nullptr);
}

CoroRef start_owned_root(std::coroutine_handle<> handle, PromiseBase* promise, Object* owner,
                         WaitHost* const* host_slot) {
    if (promise->has_owner() || !owner) {
        push_error(promise->has_owner()
                       ? "Coroutine not started: a member coroutine is owned by its object; start "
                         "it without an owner."
                       : "Coroutine not started: a free coroutine was given a null owner.");
        handle.destroy();
        return {};
    }
    return register_root(handle, promise, owner, host_slot);
}

}  // namespace detail

void sweep_coroutines() {
    detail::Scheduler& s = detail::scheduler();
    const std::uint64_t owner_ends = detail::watched_ends();
    if (!s.ended && owner_ends == s.owner_ends_seen) return;
    s.ended = false;
    s.owner_ends_seen = owner_ends;
    for (std::size_t i = 0; i < s.roots.size();) {
        detail::PromiseBase* top = s.roots[i]->top;
        if (top->cancelled() || !detail::chain_alive(top)) {
            if (!detail::chain_running(top)) {
                s.destroy(top);  // the last root moved into slot i: look at it next
                continue;
            }
            s.ended = true;  // still on the stack: the next sweep takes it
        }
        ++i;
    }
}

bool CoroRef::is_running() const {
    auto* root = static_cast<detail::CoroRoot*>(_root.get());
    return root && root->top && !root->top->cancelled();
}

void CoroRef::cancel() {
    auto* root = static_cast<detail::CoroRoot*>(_root.get());
    if (!root || !root->top || root->top->cancelled()) return;
    detail::PromiseBase* top = root->top;
    detail::end_chain(top);
    detail::settle(top);
}

Signal<>* CoroRef::finished_signal() const {
    auto* root = static_cast<detail::CoroRoot*>(_root.get());
    return root ? &root->finished : nullptr;
}

std::size_t running_coroutine_count() {
    return detail::scheduler().roots.size();
}

}  // namespace eng
