#pragma once

#include <concepts>
#include <type_traits>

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
    /// Writes the value at weight `w` between `a` and `b` through the handle's setter.
    using SetInterpolated = void (*)(const Property& self, C& target, const V& a, const V& b, double w);

    template <class Get, class Set>
    constexpr Property(Get get_with, Set set_with, const char* handle_name)
        : get(get_with), set(set_with), name(handle_name), set_interpolated(interpolating<Set>()) {}

    V (*get)(const C&);         ///< Reads the value.
    void (*set)(C&, const V&);  ///< Writes the value through the class's setter.
    const char* name;           ///< Name for logs ("position:x").
    /// What a tween writes every frame, in one call: built from a setter lambda, the setter is inline in it
    /// (an object's position written by the thousand costs a call less each); null for values that do not
    /// interpolate.
    SetInterpolated set_interpolated;

private:
    template <class Set>
    static constexpr SetInterpolated interpolating() {
        if constexpr (!requires(const V& a, double w) {
                          { interpolate_value(a, a, w) } -> std::convertible_to<V>;
                      }) {
            return nullptr;
        } else if constexpr (std::is_empty_v<Set> && std::is_default_constructible_v<Set>) {
            return [](const Property&, C& target, const V& a, const V& b, double w) {
                Set{}(target, interpolate_value(a, b, w));
            };
        } else {
            return [](const Property& self, C& target, const V& a, const V& b, double w) {
                self.set(target, interpolate_value(a, b, w));
            };
        }
    }
};

}  // namespace eng
