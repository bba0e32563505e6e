#pragma once

#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace eng {

/// Identity of a handler: its target and either its method or a unique id for a lambda.
/// Two handlers with equal non-empty keys are the same connection.
struct HandlerKey {
    ObjectId target = 0;
    std::uint64_t first = 0;
    std::uint64_t second = 0;

    bool empty() const { return first == 0 && second == 0; }
    bool operator==(const HandlerKey&) const = default;

    /// The key of a member function of an object.
    template <class M>
    static HandlerKey of_method(const Object* target, M method) {
        static_assert(std::is_member_function_pointer_v<M> && sizeof(M) <= 16);
        HandlerKey key;
        key.target = target ? target->get_instance_id() : 0;
        std::uint64_t words[2] = {0, 0};
        std::memcpy(words, &method, sizeof(M));
        key.first = words[0] | 1;  // never empty, even for a null-looking pointer encoding
        key.second = words[1];
        return key;
    }
    /// A fresh key that nothing else shares (lambdas and free functions).
    static HandlerKey unique(const Object* target);
};

namespace detail {

template <class F, class Tuple, std::size_t... I>
constexpr bool invocable_with(std::index_sequence<I...>) {
    return std::is_invocable_v<F&, const std::tuple_element_t<I, Tuple>&...>;
}

/// The largest number of leading arguments of `Args` that `F` accepts, or -1 when none fits.
template <class F, class... Args>
constexpr int prefix_arity() {
    using T = std::tuple<Args...>;
    constexpr int n = sizeof...(Args);
    int result = -1;
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        ((result < 0 && invocable_with<F, T>(std::make_index_sequence<n - K>{}) ? (result = n - int(K)) : 0),
         ...);
    }
    (std::make_index_sequence<n + 1>{});
    return result;
}

/// Calls `f` with the first K of `args`.
template <std::size_t K, class F, class... Args>
decltype(auto) call_prefix(F& f, const Args&... args) {
    auto all = std::forward_as_tuple(args...);
    return [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
        return f(std::get<I>(all)...);
    }
    (std::make_index_sequence<K>{});
}

template <class M>
struct MethodTraits;
template <class R, class T, class... P>
struct MethodTraits<R (T::*)(P...)> {
    static constexpr std::size_t arity = sizeof...(P);
};
template <class R, class T, class... P>
struct MethodTraits<R (T::*)(P...) const> {
    static constexpr std::size_t arity = sizeof...(P);
};

}  // namespace detail

}  // namespace eng
