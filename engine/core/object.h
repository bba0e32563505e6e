#pragma once

#include <atomic>
#include <cassert>
#include <cstdint>
#include <type_traits>

namespace eng {

/// Unique identifier of an object for the whole run; 0 is never used.
using ObjectId = std::uint64_t;

class Object;

namespace detail {
/// Shared between an object and its weak handles; outlives the object while handles remain.
/// Handles are not thread-safe: objects built on a loader thread are handed over before anyone shares them.
struct LifeBlock {
    Object* object = nullptr;
    std::uint32_t handles = 0;
    bool watched = false;   ///< its end is counted in `watched_ends`
    bool targeted = false;  ///< its end is counted in `target_ends`
};
/// How many watched objects (see `Weak::watch`) have ended so far. Atomic because loader threads may drop
/// objects too; read inline, as resumes and emissions look at it for every chain and handler.
inline std::atomic<std::uint64_t> watched_end_count{0};
inline std::uint64_t watched_ends() {
    return watched_end_count.load(std::memory_order_relaxed);
}
/// How many objects that were the targets of connections (see `Weak::watch_as_target`) have ended so far;
/// apart from `watched_ends`, so that connections dying do not send every coroutine chain to look at its
/// owners.
inline std::atomic<std::uint64_t> target_end_count{0};
inline std::uint64_t target_ends() {
    return target_end_count.load(std::memory_order_relaxed);
}
/// How many things have happened so far that stop a signal's walk over a run of its handlers: a connection's
/// target ending (counted in `target_ends` too), a connection made or ended, a signal ending mid-emission. A
/// walk compares it with its mark after each call: one read for all of them.
inline std::atomic<std::uint64_t> emission_hazard_count{0};
inline std::uint64_t emission_hazards() {
    return emission_hazard_count.load(std::memory_order_relaxed);
}
inline void note_emission_hazard() {
    emission_hazard_count.fetch_add(1, std::memory_order_relaxed);
}
/// Frees a block whose object and handles are all gone. Out of line, like the object's destructor that frees
/// it too: the block goes with whichever of the object and its last handle goes second, which an optimiser
/// inlining one handle's release beside another's count cannot tell.
void free_life_block(LifeBlock* block);
/// The block of every handle set to no object. It never holds one and is never written (handles leave it
/// out of their counts), so that threads may share it.
inline constinit LifeBlock no_life_block{};
}  // namespace detail

/// Base of every engine and game object: an identity and weak handles that notice its end.
class Object {
public:
    Object();
    /// A copy is a new object with its own id; weak handles of the original keep pointing at the original.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    /// The identifier given at construction.
    ObjectId get_instance_id() const { return _id; }
    /// Whether the object is marked to be freed at the end of the frame.
    virtual bool is_queued_for_deletion() const { return false; }

private:
    template <class T>
    friend class Weak;
    // Inline, as every handle made asks for it and mostly finds it made.
    detail::LifeBlock* life_block() const { return _life ? _life : make_life_block(); }
    detail::LifeBlock* make_life_block() const;

    ObjectId _id;
    mutable detail::LifeBlock* _life = nullptr;
};

/// A handle that answers null once its object is gone. Copyable, comparable by target.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) { reset(target); }
    Weak(const Weak& other) : _block(other._block), _ptr(other._ptr) { retain(); }
    Weak(Weak&& other) noexcept : _block(other._block), _ptr(other._ptr) {
        other._block = &detail::no_life_block;
        other._ptr = nullptr;
    }
    // clang-format off
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.get())) {}
    // clang-format on
    ~Weak() { release(); }

    Weak& operator=(const Weak& other) {
        if (this != &other) {
            release();
            _block = other._block;
            _ptr = other._ptr;
            retain();
        }
        return *this;
    }
    Weak& operator=(Weak&& other) noexcept {
        if (this != &other) {
            release();
            _block = other._block;
            _ptr = other._ptr;
            other._block = &detail::no_life_block;
            other._ptr = nullptr;
        }
        return *this;
    }
    Weak& operator=(T* target) {
        reset(target);
        return *this;
    }

    /// The object, or null once it has been freed.
    T* get() const {
        if (!_block->object) return nullptr;
        // A handle has a live block only when it was set to an object: callers' null tests of a live
        // handle's object go away.
        if (!_ptr) __builtin_unreachable();
        return _ptr;
    }
    /// The object, or null once it has been freed or queued for deletion.
    T* get_live() const {
        T* p = get();
        return (p && !static_cast<const Object*>(p)->is_queued_for_deletion()) ? p : nullptr;
    }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing a dead weak handle");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Whether the handle was never set (as opposed to set and since freed).
    bool is_null() const { return _block == &detail::no_life_block; }
    /// Counts the end of the object in `detail::watched_ends`, so that whoever holds many such handles
    /// can tell whether any may have died since it last looked.
    void watch() const {
        if (!is_null()) _block->watched = true;
    }
    /// Counts the end of the object in `detail::target_ends`, as `watch` does in `watched_ends`.
    void watch_as_target() const {
        if (!is_null()) _block->targeted = true;
    }

    void reset(T* target = nullptr) {
        release();
        _ptr = target;
        _block = target ? static_cast<const Object*>(target)->life_block() : &detail::no_life_block;
        retain();
    }

    friend bool operator==(const Weak& a, const Weak& b) { return a.get() == b.get(); }
    friend bool operator==(const Weak& a, const T* b) { return a.get() == b; }

private:
    void retain() {
        if (!is_null()) ++_block->handles;
    }
    void release() {
        if (!is_null() && --_block->handles == 0 && !_block->object) detail::free_life_block(_block);
        _block = &detail::no_life_block;
        _ptr = nullptr;
    }

    // Never null: a handle set to no object shares `no_life_block`, so that `get` reads one block whatever
    // the handle holds.
    detail::LifeBlock* _block = &detail::no_life_block;
    T* _ptr = nullptr;
};

/// True while the handle's object exists; with `allow_queued` false, also false once it is queued for
/// deletion.
template <class T>
bool is_instance_valid(const Weak<T>& handle, bool allow_queued = true) {
    return allow_queued ? handle.get() != nullptr : handle.get_live() != nullptr;
}

}  // namespace eng
