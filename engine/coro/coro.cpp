#include "engine/coro/coro.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/coro/wait_host.h"

namespace eng {

namespace detail {

/// One started chain: the scheduler owns it and destroys its frames when it ends.
struct CoroRoot : Object {
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    Weak<Object> owner;  ///< the owner a free coroutine was started with
    HostOf host_of = nullptr;
    bool has_owner = false;
    int running = 0;
    bool cancelled = false;
    std::size_t index = 0;
    std::uint64_t owner_ends_seen = 0;  ///< `watched_ends` when the chain last found its owners alive
    const Object* waits_for = nullptr;  ///< the owner whose tree the chain waits in (`owner` or the root's)
    HostOf waits_for_host = nullptr;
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
        while (!roots.empty()) destroy(roots.back().get());
    }

    void destroy(CoroRoot* root) {
        root->running = 1;
        root->cancelled = true;
        std::size_t i = root->index;
        std::unique_ptr<CoroRoot> owned = std::move(roots[i]);
        if (i + 1 != roots.size()) {
            roots[i] = std::move(roots.back());
            roots[i]->index = i;
        }
        roots.pop_back();
        // Destroying the root frame destroys its awaiters and, through them, every child frame.
        owned->handle.destroy();
    }
};

Scheduler& scheduler() {
    static Scheduler s;
    return s;
}

// Ends a chain that may be running: its frames go when it settles or at the next sweep.
void end_chain(CoroRoot* root) {
    root->cancelled = true;
    scheduler().ended = true;
}

bool chain_alive(const CoroRoot* root) {
    if (root->has_owner && !root->owner.get()) return false;
    for (const PromiseBase* p = root->promise; p; p = p->child)
        if (p->has_owner && !p->owner.get()) return false;
    return true;
}

// Ends a chain that has finished or was ended. Out of line, like the other rare paths below, so that the
// resumes and awaits that may call them save no registers for them.
[[gnu::noinline]] void finish(CoroRoot* root) {
    bool done = root->handle.done();
    // Counted as running while torn down, so re-entrant cancels and sweeps leave it alone.
    root->running = 1;
    if (done) root->finished.emit();
    scheduler().destroy(root);
}

void settle(CoroRoot* root) {
    if (root->running > 0) return;
    if (root->handle.done() || root->cancelled) finish(root);
}

void run(CoroRoot* root, std::coroutine_handle<> h) {
    ++root->running;
    h.resume();
    --root->running;
    settle(root);
}

// Whether the chain's owners are all still there; ends it if not.
[[gnu::noinline]] bool owners_alive(CoroRoot* root, std::uint64_t owner_ends) {
    if (!chain_alive(root)) {
        end_chain(root);
        settle(root);
        return false;
    }
    root->owner_ends_seen = owner_ends;
    return true;
}

[[gnu::noinline, gnu::cold]] WaitHost* no_host(CoroRoot* root, const char* awaitable) {
    push_error(str("Coroutine: no scene tree to wait in for ", awaitable, "; the coroutine ends."));
    end_chain(root);
    return nullptr;
}

}  // namespace

void resume_leaf(PromiseBase* leaf) {
    CoroRoot* root = leaf->root;
    if (root->cancelled) return;
    // An owner can have gone only if a watched object ended since the chain last looked.
    const std::uint64_t owner_ends = watched_ends();
    if (root->owner_ends_seen != owner_ends && !owners_alive(root, owner_ends)) return;
    run(root, leaf->handle);
}

void cancel_chain(PromiseBase* leaf) {
    // Only marked: the caller may be in the middle of destroying what the frames refer to.
    if (leaf->root) end_chain(leaf->root);
}

WaitHost* wait_host_of(PromiseBase* leaf, const char* awaitable) {
    CoroRoot* root = leaf->root;
    const Object* owner = root->waits_for;
    // Unless a watched object ended since the chain found its owners alive, the owner is still there.
    if (owner && root->owner_ends_seen != watched_ends()) {
        const Weak<Object>& handle = root->has_owner ? root->owner : root->promise->owner;
        if (!handle.get()) {
            end_chain(root);  // it would end at its next resume anyway
            return nullptr;
        }
    }
    if (owner && root->waits_for_host)
        if (WaitHost* host = root->waits_for_host(owner)) return host;
    if (WaitHost* host = WaitHost::get_running()) return host;
    return no_host(leaf->root, awaitable);
}

namespace {

CoroRef register_root(std::coroutine_handle<> handle, PromiseBase* promise, Object* owner, HostOf host_of) {
    auto root = std::make_unique<CoroRoot>();
    CoroRoot* r = root.get();
    r->handle = handle;
    r->promise = promise;
    if (owner) {
        r->owner = owner;
        r->owner.watch();
        r->host_of = host_of;
        r->has_owner = true;
    }
    // The chain's owner: the one it was started with, or the object of its root member coroutine.
    r->waits_for = owner ? owner : promise->owner.get();
    r->waits_for_host = owner ? host_of : promise->host_of;
    promise->root = r;
    Scheduler& s = scheduler();
    r->index = s.roots.size();
    s.roots.push_back(std::move(root));
    CoroRef ref = CoroRoot::ref(r);
    r->owner_ends_seen = watched_ends();
    if (!chain_alive(r)) {
        s.destroy(r);
        return ref;
    }
    run(r, handle);
    return ref;
}

}  // namespace

CoroRef start_root(std::coroutine_handle<> handle, PromiseBase* promise) {
    return register_root(handle, promise, nullptr, nullptr);
}

CoroRef start_owned_root(std::coroutine_handle<> handle, PromiseBase* promise, Object* owner,
                         HostOf host_of) {
    if (promise->has_owner || !owner) {
        push_error(promise->has_owner
                       ? "Coroutine not started: a member coroutine is owned by its object; start "
                         "it without an owner."
                       : "Coroutine not started: a free coroutine was given a null owner.");
        handle.destroy();
        return {};
    }
    return register_root(handle, promise, owner, host_of);
}

}  // namespace detail

void sweep_coroutines() {
    detail::Scheduler& s = detail::scheduler();
    const std::uint64_t owner_ends = detail::watched_ends();
    if (!s.ended && owner_ends == s.owner_ends_seen) return;
    s.ended = false;
    s.owner_ends_seen = owner_ends;
    for (std::size_t i = 0; i < s.roots.size();) {
        detail::CoroRoot* r = s.roots[i].get();
        if (r->cancelled || !detail::chain_alive(r)) {
            if (r->running == 0) {
                s.destroy(r);  // the last root moved into slot i: look at it next
                continue;
            }
            s.ended = true;  // still on the stack: the next sweep takes it
        }
        ++i;
    }
}

bool CoroRef::is_running() const {
    auto* root = static_cast<detail::CoroRoot*>(_root.get());
    return root && !root->cancelled;
}

void CoroRef::cancel() {
    auto* root = static_cast<detail::CoroRoot*>(_root.get());
    if (!root || root->cancelled) return;
    detail::end_chain(root);
    detail::settle(root);
}

Signal<>* CoroRef::finished_signal() const {
    auto* root = static_cast<detail::CoroRoot*>(_root.get());
    return root ? &root->finished : nullptr;
}

std::size_t running_coroutine_count() {
    return detail::scheduler().roots.size();
}

}  // namespace eng
