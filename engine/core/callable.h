#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/handler_key.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace eng {

template <class Sig>
class Callable;

/// A callable value: a bound member function, or a function or lambda with an optional owner.
/// It is valid while it holds a function and its owner (if any) exists. Equal callables have one identity.
/// A callable that returns a `Coro` is a coroutine; await its result.
template <class R, class... A>
class Callable<R(A...)> {
public:
    Callable() = default;

    /// A function or lambda without owner.
    // clang-format off
    template <class F>
        requires std::is_invocable_r_v<R, F&, A...> && (!std::is_same_v<std::decay_t<F>, Callable>)
    Callable(F f, std::string name = "<lambda>")
        // clang-format on
        : _fn(std::move(f)), _name(std::move(name)), _key(HandlerKey::unique(nullptr)) {}

    /// A member function of `owner`; `name` is the method's name for logs.
    template <class T>
    Callable(T* owner, R (T::*method)(A...), std::string name = "<method>")
        : _fn([owner, method](A... a) -> R { return (owner->*method)(std::forward<A>(a)...); }),
          _owner(owner),
          _has_owner(true),
          _name(std::move(name)),
          _key(HandlerKey::of_method(owner, method)) {}
    /// A const member function of `owner`.
    template <class T>
    Callable(const T* owner, R (T::*method)(A...) const, std::string name = "<method>")
        : _fn([owner, method](A... a) -> R { return (owner->*method)(std::forward<A>(a)...); }),
          _owner(const_cast<T*>(owner)),
          _has_owner(true),
          _name(std::move(name)),
          _key(HandlerKey::of_method(owner, method)) {}

    /// A lambda owned by `owner`: invalid once the owner is gone.
    template <class F>
    static Callable bind(const Object* owner, F f, std::string name = "<lambda>") {
        Callable c(std::move(f), std::move(name));
        c._owner = const_cast<Object*>(owner);
        c._has_owner = owner != nullptr;
        c._key.target = owner ? owner->get_instance_id() : 0;
        return c;
    }

    /// True while the function exists and its owner (if it has one) is alive.
    bool is_valid() const { return _fn && (!_has_owner || _owner.get()); }
    /// Calls the function. An invalid callable reports an error and returns a default value.
    R call(A... a) const {
        if (!is_valid()) {
            push_error(str("Attempt to call an invalid callable: ", _name));
            if constexpr (!std::is_void_v<R>)
                return R{};
            else
                return;
        }
        return _fn(std::forward<A>(a)...);
    }
    R operator()(A... a) const { return call(std::forward<A>(a)...); }

    /// The method or function name, for logs.
    const std::string& get_method() const { return _name; }
    /// The owner, or null (also once it is gone).
    Object* get_object() const { return _owner.get(); }
    /// The identity used for equality and for connections.
    const HandlerKey& key() const { return _key; }
    /// Whether the callable holds a function at all.
    bool is_null() const { return !_fn; }

    friend bool operator==(const Callable& a, const Callable& b) {
        if (a.is_null() || b.is_null()) return a.is_null() == b.is_null();
        return a._key == b._key;
    }

private:
    std::function<R(A...)> _fn;
    Weak<Object> _owner;
    bool _has_owner = false;
    std::string _name;
    HandlerKey _key;
};

template <class T>
inline constexpr bool is_callable_v = false;
template <class Sig>
inline constexpr bool is_callable_v<Callable<Sig>> = true;

template <class T, class R, class... A>
Callable(T*, R (T::*)(A...), std::string) -> Callable<R(A...)>;
template <class T, class R, class... A>
Callable(T*, R (T::*)(A...)) -> Callable<R(A...)>;

}  // namespace eng
