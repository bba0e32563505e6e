#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/callable.h"
#include "engine/core/name_table.h"
#include "engine/core/object.h"

namespace eng {

template <class C, class Sig>
struct Method;

/// A typed handle on one method of class C that callers find by its name: for data that holds a method's
/// name, and for calls made only when the object has the method. Build handles from captureless lambdas
/// as `inline constexpr` values, as property handles are.
template <class C, class R, class... A>
struct Method<C, R(A...)> {
    R (*call)(C&, A...);  ///< Calls the method.
    const char* name;     ///< The method's name.
};

/// One method handle of a class under its name, its class erased.
struct NamedMethod {
    const char* name;                 ///< The method's name.
    const std::type_info* owner;      ///< The class that has the method.
    const std::type_info* signature;  ///< Its signature, `R(A...)`.
    bool (*applies)(const Object&);   ///< Whether an object is of that class.
    const void* handle;  ///< The handle over any object of the class, a `Method<Object, R(A...)>`.
};

namespace detail {

template <class M>
struct MethodTraits;
template <class C, class R, class... A>
struct MethodTraits<Method<C, R(A...)>> {
    using Class = C;
    using Signature = R(A...);
    // Called only on objects the entry applies to.
    template <const auto& H>
    static R call(Object& object, A... args) {
        return H.call(static_cast<C&>(object), std::forward<A>(args)...);
    }
};
template <const auto& H>
using MethodOf = MethodTraits<std::remove_cvref_t<decltype(H)>>;

template <const auto& H>
inline constexpr Method<Object, typename MethodOf<H>::Signature> erased_method{&MethodOf<H>::template call<H>,
                                                                               H.name};
template <const auto& H>
bool has_class_of(const Object& object) {
    return dynamic_cast<const typename MethodOf<H>::Class*>(&object) != nullptr;
}
template <const auto& H>
inline constexpr NamedMethod named_method{H.name, &typeid(typename MethodOf<H>::Class),
                                          &typeid(typename MethodOf<H>::Signature), &has_class_of<H>,
                                          &erased_method<H>};

template <class Sig>
struct BoundMethod;
template <class R, class... A>
struct BoundMethod<R(A...)> {
    static Callable<R(A...)> bind(Object& object, const NamedMethod& method) {
        R (*call)(Object&, A...) = static_cast<const Method<Object, R(A...)>*>(method.handle)->call;
        Object* target = &object;
        // The callable is invalid once the target is gone, so the raw target is never called dangling.
        return Callable<R(A...)>::bind(
            target, [target, call](A... args) -> R { return call(*target, std::forward<A>(args)...); },
            method.name);
    }
};

/// The method `name` of `object`'s class if its signature is `signature`; null when the class has no such
/// method (silently) or has it with another signature (one error line).
const NamedMethod* find_named_method(const Object& object, std::string_view name,
                                     const std::type_info& signature);

}  // namespace detail

/// Names a class's method handles for the run; declare one beside the handles, once:
/// `inline const MethodNames<method::get_projectile, method::instantiated_here> marker_method_names;`.
template <const auto&... H>
class MethodNames {
public:
    MethodNames() { (NameTable<NamedMethod>::add(detail::named_method<H>), ...); }
};

/// Whether `object`'s class has a method called `name`.
bool has_method(const Object& object, std::string_view name);

/// The method `name` of `object` as a callable bound to it (invalid once the object is gone); a null
/// callable when the object's class has no such method, and also, with one error line, when the method
/// takes or gives other types than `Sig`. Calls "if the method exists" test the result with `is_null`.
template <class Sig>
Callable<Sig> find_method(Object& object, std::string_view name) {
    const NamedMethod* method = detail::find_named_method(object, name, typeid(Sig));
    return method ? detail::BoundMethod<Sig>::bind(object, *method) : Callable<Sig>();
}

}  // namespace eng
