#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/handler_key.h"
#include "engine/core/message_queue.h"
#include "engine/core/object.h"

namespace eng {

/// How a connection calls its handler; combine with `|`.
enum class ConnectFlags : std::uint8_t {
    None = 0,      ///< at once, on every emission
    Deferred = 1,  ///< at the end of the frame, with copies of the arguments
    OneShot = 4,   ///< once: the connection ends after its first call
};

/// Both sets of flags.
constexpr ConnectFlags operator|(ConnectFlags a, ConnectFlags b) {
    return ConnectFlags(std::uint8_t(a) | std::uint8_t(b));
}
/// Whether `flags` holds every flag of `wanted`.
constexpr bool has_flags(ConnectFlags flags, ConnectFlags wanted) {
    return (std::uint8_t(flags) & std::uint8_t(wanted)) == std::uint8_t(wanted);
}

/// Values a member connection passes after the emitted arguments; made by `bind_args`.
template <class... Values>
struct BoundArgs {
    std::tuple<Values...> values;
};
/// The values to pass to a connected method after the emitted arguments it takes:
/// `sig.connect(&listener, &Listener::on_hit, bind_args(7))`.
template <class... Values>
BoundArgs<std::decay_t<Values>...> bind_args(Values&&... values) {
    return {{std::forward<Values>(values)...}};
}

namespace detail {
/// How an emission hands one argument to the loops that call its handlers: a small plain value by value,
/// which a loop keeps in a register instead of reading it again from the emitter's memory after every
/// call; anything else by reference.
template <class T>
using EmitPass =
    std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 2 * sizeof(void*), T, const T&>;
}  // namespace detail

/// Something outside the connection list that waits on a signal (a suspended coroutine).
class SignalWaiter {
public:
    /// The signal is being destroyed before it was emitted.
    virtual void signal_destroyed() = 0;

protected:
    ~SignalWaiter() = default;
};

/// A description of one live connection.
struct ConnectionInfo {
    std::uint64_t id;
    Object* target;
    ConnectFlags flags;
};

/// A typed signal. Handlers may take fewer arguments than are emitted; a connection with a target
/// dies with it. Emission sees the connections present when it started; handlers may connect,
/// disconnect, emit again or destroy the signal's owner.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(const Args&...)>;

    Signal() = default;
    /// A signal copies as empty: connections belong to the original object.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }
    ~Signal();

    /// Connects a lambda or function owned by `target`; the connection dies with the target.
    // clang-format off
    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>> && !is_callable_v<std::decay_t<F>>)
    std::uint64_t connect(const Object* target, F&& handler, ConnectFlags flags = ConnectFlags::None) {
        // clang-format on
        return add(target, HandlerKey::unique(target), adapt(std::forward<F>(handler)), flags, nullptr);
    }
    /// Connects a lambda or function with no target; it lives until disconnected.
    // clang-format off
    template <class F>
        requires(!std::is_convertible_v<F, const Object*> && !std::is_member_function_pointer_v<std::decay_t<F>> &&
                 !is_callable_v<std::decay_t<F>>)
    std::uint64_t connect(F&& handler, ConnectFlags flags = ConnectFlags::None) {
        // clang-format on
        return add(nullptr, HandlerKey::unique(nullptr), adapt(std::forward<F>(handler)), flags, nullptr);
    }
    /// Connects a member function. Connecting the same method of the same object again returns the
    /// existing connection.
    // clang-format off
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    std::uint64_t connect(T* target, M method, ConnectFlags flags = ConnectFlags::None) {
        // clang-format on
        return connect(target, method, BoundArgs<>{}, flags);
    }
    /// Connects a member function that takes `bound`'s values after the emitted arguments it takes.
    // clang-format off
    template <class T, class M, class... Bound>
        requires std::is_member_function_pointer_v<M>
    std::uint64_t connect(T* target, M method, BoundArgs<Bound...> bound,
                          ConnectFlags flags = ConnectFlags::None) {
        // clang-format on
        HandlerKey key = HandlerKey::of_method(target, method);
        if (const Entry* e = find(key)) return e->id;
        constexpr std::size_t taken = detail::MethodTraits<M>::arity - sizeof...(Bound);
        static_assert(taken <= sizeof...(Args), "the method takes more arguments than the signal emits");
        if constexpr (sizeof...(Bound) == 0 && sizeof(M) <= sizeof(MethodBytes)) {
            // Called straight from its slot: it needs no closure.
            if (flags == ConnectFlags::None) {
                const std::uint64_t id = add(target, key, Handler(), flags, nullptr);
                Slot& slot = _slots.back();
                _objects.back() = const_cast<void*>(static_cast<const void*>(target));
                std::memcpy(slot.method.data(), &method, sizeof(M));
                slot.run = &run_method<T, M, taken>;
                return id;
            }
        }
        Handler h = [target, method, values = std::move(bound.values)](const Args&... args) {
            auto call = [&](const auto&... emitted) {
                std::apply([&](const Bound&... b) { (target->*method)(emitted..., b...); }, values);
            };
            detail::call_prefix<taken>(call, args...);
        };
        return add(target, key, std::move(h), flags, nullptr);
    }
    /// Connects a callable; its owner is the connection's target and its identity refuses duplicates.
    template <class R, class... P>
    std::uint64_t connect(const Callable<R(P...)>& callable, ConnectFlags flags = ConnectFlags::None) {
        auto h = [callable](const std::decay_t<P>&... p) { callable.call(p...); };
        return connect_keyed(callable.get_object(), callable.key(), adapt(std::move(h)), flags);
    }
    /// Whether this callable is connected.
    template <class Sig>
    bool is_connected(const Callable<Sig>& callable) const {
        return find(callable.key()) != nullptr;
    }
    /// Ends the connection of this callable.
    template <class Sig>
    void disconnect(const Callable<Sig>& callable) {
        disconnect(callable.key());
    }
    /// Connects a handler with an explicit identity (a `Callable`'s key), refusing duplicates.
    std::uint64_t connect_keyed(const Object* target, HandlerKey key, Handler handler,
                                ConnectFlags flags = ConnectFlags::None) {
        if (const Entry* e = find(key)) return e->id;
        return add(target, key, std::move(handler), flags, nullptr);
    }

    /// Whether this member function of this object is connected.
    // clang-format off
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    bool is_connected(const T* target, M method) const {
        // clang-format on
        return find(HandlerKey::of_method(target, method)) != nullptr;
    }
    /// Whether a handler with this identity is connected.
    bool is_connected(const HandlerKey& key) const { return find(key) != nullptr; }
    /// Whether the connection with this id is still live.
    bool is_connected(std::uint64_t id) const {
        for (const auto& e : _entries)
            if (e->id == id) return live(*e);
        return false;
    }

    /// Ends a connection by id.
    void disconnect(std::uint64_t id) {
        kill_where([id](const Entry& e) { return e.id == id; });
    }
    /// Ends the connection of this member function of this object.
    // clang-format off
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    void disconnect(const T* target, M method) {
        // clang-format on
        disconnect(HandlerKey::of_method(target, method));
    }
    /// Ends the connection with this identity.
    void disconnect(const HandlerKey& key) {
        kill_where([&key](const Entry& e) { return e.key == key; });
    }
    /// Ends every connection whose target is `target`.
    void disconnect_all(const Object* target) {
        kill_where([target](const Entry& e) { return e.has_target && e.target.get() == target; });
    }
    /// Ends every connection.
    void disconnect_all() {
        kill_where([](const Entry&) { return true; });
    }

    /// Number of live connections.
    std::size_t get_connection_count() const {
        std::size_t n = 0;
        for (const auto& e : _entries) n += live(*e) ? 1 : 0;
        return n;
    }
    /// Whether any connection is live.
    bool has_connections() const { return get_connection_count() > 0; }
    /// The live connections in connection order.
    std::vector<ConnectionInfo> get_connections() const {
        std::vector<ConnectionInfo> out;
        for (const auto& e : _entries)
            if (live(*e)) out.push_back({e->id, e->has_target ? e->target.get() : nullptr, e->flags});
        return out;
    }

    /// Calls every handler connected when the emission starts. Small plain values reach every handler as
    /// emitted, even where a handler changes the emitter's variables; larger ones are passed by reference.
    void emit(const Args&... args) {
        // Inline, as most signals have nobody connected.
        if (!_slots.empty()) emit_passed(args...);
    }

    /// Registers a one-shot waiter; the waiter learns if the signal dies first.
    std::uint64_t add_waiter(SignalWaiter* waiter, Handler handler) {
        return add(nullptr, HandlerKey::unique(nullptr), std::move(handler), ConnectFlags::OneShot, waiter);
    }
    /// Removes a waiter that no longer waits.
    void remove_waiter(std::uint64_t id) { disconnect(id); }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    struct EmitScope;
    // How an emission calls a connection, side by side with the others. `run` calls the handler at `i`
    // and those after it, before `end`, that are called the same way: a run of connections of one kind (say
    // one method of many objects) is walked by that kind's own loop, with one indirect call each, which
    // reads the slot once and then nothing but each connection's object (`_objects`). Where each run ends
    // is kept apart (`_run_ends`).
    struct Slot {
        std::size_t (*run)(EmitScope&, std::size_t i, std::size_t end,
                           detail::EmitPass<Args>...) = &run_special;
        MethodBytes method{};
    };
    // The rest of a connection, on the heap: a closure that is running stays where it is while handlers
    // connect more.
    struct Entry {
        bool has_target = false;
        bool dead = false;
        ConnectFlags flags = ConnectFlags::None;
        Weak<Object> target;
        std::uint64_t id = 0;
        HandlerKey key;
        Handler fn;
        SignalWaiter* waiter = nullptr;
    };
    using Entries = std::vector<std::unique_ptr<Entry>>;

    // One per running emission, innermost first. If the signal dies mid-emission its entries move to the
    // outermost scope, so the handler that is running keeps its storage until the emission unwinds.
    struct EmitScope {
        Signal* signal;
        EmitScope* outer;
        // `target_ends` when the emission started, to tell whether a target may have ended since.
        std::uint64_t ends_at_start = detail::target_ends();
        bool alive = true;
        Entries graveyard;
        explicit EmitScope(Signal* s) : signal(s), outer(s->_scope) { s->_scope = this; }
        ~EmitScope() {
            if (!alive) return;
            signal->_scope = outer;
            if (!outer) signal->compact();
        }
    };

    template <class F>
    static Handler adapt(F&& f) {
        using D = std::decay_t<F>;
        constexpr int k = detail::prefix_arity<D, Args...>();
        static_assert(k >= 0, "the handler cannot take the signal's leading arguments");
        if constexpr (k == int(sizeof...(Args))) {
            return Handler(std::forward<F>(f));
        } else {
            return [f = D(std::forward<F>(f))](const Args&... args) mutable {
                detail::call_prefix<std::size_t(k)>(f, args...);
            };
        }
    }

    // Calls the handlers from `i` to `end` through `call`, until one of them does something that changes what
    // the rest of the walk may read (see `emission_hazards`); returns where it stopped. `call` reads what it
    // needs of a slot before its handler runs, as a handler that connects may move the slots.
    template <class Call>
    static std::size_t walk(EmitScope& scope, std::size_t i, std::size_t end, Call&& call) {
        // Walked by pointer, which leaves registers for the loop's own values: one back edge, no spills but
        // the mark. After a handler that moved the objects the pointers are only compared, never read.
        void* const* const objects = scope.signal->_objects.data();
        void* const* at = objects + i;
        void* const* const stop = objects + end;
        const std::uint64_t mark = detail::emission_hazards();
        do {
            call(*at);
            ++at;
        } while (at != stop && detail::emission_hazards() == mark);
        return std::size_t(at - objects);
    }

    static std::size_t run_fn(EmitScope& scope, std::size_t i, std::size_t end,
                              detail::EmitPass<Args>... args) {
        return walk(scope, i, end, [&](void* object) { (*static_cast<const Handler*>(object))(args...); });
    }
    // Every connection of a run calls the same method (see `find_runs`), which is read once.
    template <class T, class M, std::size_t taken>
    static std::size_t run_method(EmitScope& scope, std::size_t i, std::size_t end,
                                  detail::EmitPass<Args>... args) {
        M method;
        std::memcpy(&method, scope.signal->_slots[i].method.data(), sizeof(M));
        return walk(scope, i, end, [&](void* object) {
            T* target = static_cast<T*>(object);
            auto call = [&](const auto&... emitted) { (target->*method)(emitted...); };
            detail::call_prefix<taken>(call, args...);
        });
    }

    // A connection with flags, or one that has ended: looked at alone.
    static std::size_t run_special(EmitScope& scope, std::size_t i, std::size_t,
                                   detail::EmitPass<Args>... args) {
        Signal& signal = *scope.signal;
        Entry& e = *signal._entries[i];
        if (e.dead || (e.has_target && !e.target.get())) {
            signal.kill(i);
            return i + 1;
        }
        if (has_flags(e.flags, ConnectFlags::OneShot)) signal.kill(i);
        if (has_flags(e.flags, ConnectFlags::Deferred))
            defer(e, args...);
        else
            e.fn(args...);
        return i + 1;
    }

    static bool live(const Entry& e) { return !e.dead && (!e.has_target || e.target.get()); }

    void emit_passed(detail::EmitPass<Args>... args);

    // Queues a deferred call of `e`'s handler with copies of the arguments.
    [[gnu::noinline]] static void defer(const Entry& e, const Args&... args);

    void kill(std::size_t i) {
        Entry& e = *_entries[i];
        if (e.dead) return;
        e.dead = true;
        e.waiter = nullptr;
        _slots[i].run = &run_special;
        _dirty = true;
        _runs_stale = true;
        detail::note_emission_hazard();
    }
    template <class Pred>
    void kill_where(Pred pred) {
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (pred(*_entries[i])) kill(i);
        settle();
    }

    // Removes dead entries unless an emission is walking the list.
    void settle() {
        if (!_scope) compact();
    }

    const Entry* find(const HandlerKey& key) const {
        if (key.empty()) return nullptr;
        for (const auto& e : _entries)
            if (e->key == key && live(*e)) return e.get();
        return nullptr;
    }

    std::uint64_t add(const Object* target, HandlerKey key, Handler fn, ConnectFlags flags,
                      SignalWaiter* waiter) {
        auto e = std::make_unique<Entry>();
        e->id = ++_next_id;
        if (target) {
            // Its end is counted, so that emissions can tell whether any target may have gone since they
            // looked.
            e->target = const_cast<Object*>(target);
            e->target.watch_as_target();
            e->has_target = true;
        }
        e->flags = flags;
        e->key = key;
        e->fn = std::move(fn);
        e->waiter = waiter;
        std::uint64_t id = e->id;
        // Targets can die without telling the signal; prune them as the list grows.
        if (!_scope && _entries.size() >= 8 && (_entries.size() & (_entries.size() - 1)) == 0) {
            _dirty = true;
            compact();
        }
        Slot slot;
        if (flags == ConnectFlags::None) slot.run = &run_fn;
        _slots.push_back(slot);
        _objects.push_back(&e->fn);
        _entries.push_back(std::move(e));
        _runs_stale = true;
        // The slots may have moved under a walk.
        detail::note_emission_hazard();
        return id;
    }

    // Notes where the run of connections of one kind that each slot is in ends: a run calls its handlers one
    // way and, for member calls, one method.
    void find_runs() {
        const std::size_t count = _slots.size();
        _run_ends.resize(count);
        std::size_t end = count;
        for (std::size_t i = count; i-- > 0;) {
            if (i + 1 < count &&
                (_slots[i + 1].run != _slots[i].run || _slots[i + 1].method != _slots[i].method))
                end = i + 1;
            _run_ends[i] = static_cast<std::uint32_t>(end);
        }
        _runs_stale = false;
    }

    void compact() {
        if (!_dirty) return;
        _dirty = false;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (!live(*_entries[i])) continue;
            if (kept != i) {
                _entries[kept] = std::move(_entries[i]);
                _slots[kept] = _slots[i];
                _objects[kept] = _objects[i];
            }
            ++kept;
        }
        _entries.erase(_entries.begin() + std::ptrdiff_t(kept), _entries.end());
        _slots.erase(_slots.begin() + std::ptrdiff_t(kept), _slots.end());
        _objects.erase(_objects.begin() + std::ptrdiff_t(kept), _objects.end());
        _runs_stale = true;
    }

    // Slot i, object i, entry i and run end i are one connection.
    std::vector<Slot> _slots;
    // The object of a member call, or the closure `Entry::fn`.
    std::vector<void*> _objects;
    Entries _entries;
    std::vector<std::uint32_t> _run_ends;
    bool _runs_stale = true;
    EmitScope* _scope = nullptr;
    std::uint64_t _next_id = 0;
    // `target_ends` when an emission last found the target of every entry not dead alive: while it stays the
    // same, no target has gone since.
    std::uint64_t _targets_alive_at = ~std::uint64_t(0);
    bool _dirty = false;
};

template <class... Args>
Signal<Args...>::~Signal() {
    for (auto& e : _entries) {
        if (e->dead || !e->waiter) continue;
        SignalWaiter* w = e->waiter;
        e->waiter = nullptr;
        e->dead = true;
        w->signal_destroyed();
    }
    if (!_scope) return;
    detail::note_emission_hazard();
    EmitScope* outermost = _scope;
    for (EmitScope* s = _scope; s; s = s->outer) {
        s->alive = false;
        outermost = s;
    }
    outermost->graveyard = std::move(_entries);
}

template <class... Args>
void Signal<Args...>::emit_passed(detail::EmitPass<Args>... args) {
    if (_slots.empty()) return;
    EmitScope scope(this);
    const std::size_t count = _slots.size();
    const bool targets_alive = _targets_alive_at == scope.ends_at_start;
    std::size_t i = 0;
    while (i < count) {
        // A target is looked at only where some target has ended since all were found alive.
        if (targets_alive && detail::target_ends() == scope.ends_at_start) {
            if (_runs_stale) find_runs();
            i = _slots[i].run(scope, i, std::min<std::size_t>(count, _run_ends[i]), args...);
        } else {
            const Entry& e = *_entries[i];
            if (e.dead || (e.has_target && !e.target.get())) {
                kill(i++);
                continue;
            }
            i = _slots[i].run(scope, i, i + 1, args...);
        }
        if (!scope.alive) return;
    }
    // Every entry there was has been looked at: those not dead had their targets then.
    if (detail::target_ends() == scope.ends_at_start) _targets_alive_at = scope.ends_at_start;
}

template <class... Args>
void Signal<Args...>::defer(const Entry& e, const Args&... args) {
    MessageQueue::push([fn = e.fn, target = e.target, has_target = e.has_target,
                        values = std::tuple<std::decay_t<Args>...>(args...)] {
        if (has_target && !target.get()) return;
        std::apply(fn, values);
    });
}

}  // namespace eng
