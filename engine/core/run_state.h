#pragma once

namespace eng {

/// A member that holds what one object gathers while it runs (results, overlaps, caches, its place in a
/// running world). Like a `Signal`, it copies as empty: a copy starts from a default-made `T`, and assigning
/// leaves the target's own. A class whose run-time state sits in such members can default its copy
/// constructor, so a copy takes every setting and a new field needs no second place.
template <class T>
class RunState {
public:
    RunState() = default;
    RunState(const RunState&) {}
    RunState& operator=(const RunState&) { return *this; }

    T& operator*() { return _value; }
    const T& operator*() const { return _value; }
    T* operator->() { return &_value; }
    const T* operator->() const { return &_value; }

private:
    T _value = T();
};

}  // namespace eng
