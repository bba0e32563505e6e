#pragma once

#include <type_traits>

#include "engine/core/object.h"
#include "engine/math/interpolate.h"

namespace eng {

/// A typed handle on one property of class C: its getter, its setter (setters run, with their side
/// effects) and a name. Build handles from captureless lambdas as `inline constexpr` values; tweens and
/// animation tracks address properties only through them, or through the names `PropertyNames` gives them.
///
/// Each class declares its handles in its own header, in a namespace of `prop` that says whose they are:
/// `prop::` for Node3D, `prop::ui::` for Control, `prop::material::` for materials.
template <class C, class V>
struct Property {
    /// Writes the value at weight `w` of the way of `move`, a `PropertyMove<C, V>` (untyped, so that a
    /// tween steps moves of every kind through one kind of call), through the setter; returns false,
    /// writing nothing, when the move's target is gone.
    using WriteMove = bool (*)(const void* move, double w);

    template <class Get, class Set>
    constexpr Property(Get get_with, Set set_with, const char* handle_name)
        : get(get_with), set(set_with), name(handle_name), write_move(writing<Set>()) {}

    V (*get)(const C&);         ///< Reads the value.
    void (*set)(C&, const V&);  ///< Writes the value through the class's setter.
    const char* name;           ///< Name for logs ("position:x").
    /// What a tween writes every frame, in one call: built from a setter lambda, the setter is inline in it
    /// (an object's position written by the thousand costs a call less each); null for values that do not
    /// interpolate.
    WriteMove write_move;

private:
    template <class Set>
    static constexpr WriteMove writing();
};

/// One object's property on its way from one value to another, as a tween moves it.
template <class C, class V>
struct PropertyMove {
    Weak<C> target;
    Property<C, V> property;
    V start{};
    V end{};
};

template <class C, class V>
template <class Set>
constexpr typename Property<C, V>::WriteMove Property<C, V>::writing() {
    if constexpr (!InterpolableValue<V>) {
        return nullptr;
    } else if constexpr (std::is_empty_v<Set> && std::is_default_constructible_v<Set>) {
        return [](const void* untyped, double w) {
            const auto& move = *static_cast<const PropertyMove<C, V>*>(untyped);
            C* target = move.target.get();
            if (!target) return false;
            Set{}(*target, interpolate_value(move.start, move.end, w));
            return true;
        };
    } else {
        return [](const void* untyped, double w) {
            const auto& move = *static_cast<const PropertyMove<C, V>*>(untyped);
            C* target = move.target.get();
            if (!target) return false;
            move.property.set(*target, interpolate_value(move.start, move.end, w));
            return true;
        };
    }
}

}  // namespace eng
