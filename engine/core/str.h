#pragma once

#include <charconv>
#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace eng {

/// The readable name of a type, for messages ("eng::Node3D").
std::string type_name_of(const std::type_info& type);

/// Whether `text` matches `pattern`, where each `*` stands for any run of characters ("*Wave*").
bool matches_pattern(std::string_view text, std::string_view pattern);

/// Text of a number the way the game prints it: integers plainly, whole floats without a fraction
/// ("1", "-3"), others in their shortest round-trip form ("0.5", "0.1").
std::string num_to_string(double value);

namespace detail {
template <class T>
concept HasToString = requires(const T& v) {
    { v.to_string() } -> std::convertible_to<std::string>;
};
template <class T>
concept Streamable = requires(std::ostream& os, const T& v) {
    os << v;
};

template <class T>
void append(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
        out += value;
    } else if constexpr (std::is_integral_v<T>) {
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        out.append(buf, end);
    } else if constexpr (std::is_floating_point_v<T>) {
        out += num_to_string(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (HasToString<T>) {
        out += value.to_string();
    } else if constexpr (std::is_enum_v<T>) {
        append(out, static_cast<std::underlying_type_t<T>>(value));
    } else {
        static_assert(Streamable<T>, "eng::str cannot print this type");
        std::ostringstream os;
        os << value;
        out += os.str();
    }
}
}  // namespace detail

/// Concatenates the text of every argument, like the engine's str().
template <class... Args>
std::string str(const Args&... args) {
    std::string out;
    (detail::append(out, args), ...);
    return out;
}

}  // namespace eng
