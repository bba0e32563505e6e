#pragma once

namespace eng {

/// A typed handle on one property of class C: its getter, its setter (setters run, with their side
/// effects) and a name. Build handles from captureless lambdas as `inline constexpr` values; tweens and
/// animation tracks address properties only through them, or through the names `PropertyNames` gives them.
///
/// Each class declares its handles in its own header, in a namespace of `prop` that says whose they are:
/// `prop::` for Node3D, `prop::ui::` for Control, `prop::material::` for materials.
template <class C, class V>
struct Property {
    V (*get)(const C&);         ///< Reads the value.
    void (*set)(C&, const V&);  ///< Writes the value through the class's setter.
    const char* name;           ///< Name for logs ("position:x").
};

}  // namespace eng
