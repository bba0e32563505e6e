#pragma once

#include <concepts>

#include "engine/core/object.h"

namespace eng {

/// "The current X" of the running game: the one object that holds a role (a global singleton, the
/// player of the running level, the level provider), held weakly. A node sets it on entering the tree
/// and clears it on leaving; it answers null once its owner is gone.
///
/// Instances are process-wide statics: one running tree per process. A test that makes a second tree
/// sees the roles set by the nodes of either.
template <class T>
class Instance {
public:
    /// The current holder, or null when none is set or its owner is gone.
    T* get() const { return _owner.get() ? _current : nullptr; }
    /// The object whose end ends the role, or null.
    Object* get_owner() const { return _owner.get(); }

    /// Gives the role to `current` until `owner` is gone (a null holder or owner clears it).
    void set(T* current, const Object* owner) {
        const bool held = current && owner;
        _owner = held ? const_cast<Object*>(owner) : nullptr;
        _current = held ? current : nullptr;
    }
    /// Gives the role to an object until it is gone.
    void set(T* current) requires std::derived_from<T, Object> { set(current, current); }
    /// Takes the role back from `current`; a newer holder keeps it.
    void clear(const T* current) {
        if (_current == current) set(nullptr, nullptr);
    }

private:
    Weak<Object> _owner;
    T* _current = nullptr;
};

}  // namespace eng
