/*
 * Turns type information and numbers into readable text, and matches text against patterns in
 * which '*' stands for any run of characters, even an empty one.
 */
#include "engine/core/str.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace eng {

std::string type_name_of(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence `std::free` as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

bool matches_pattern(std::string_view text, std::string_view pattern) {
    // Greedy with one step back: a mismatch after a '*' lets that star take one more character.
    std::size_t t = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        // Tested before equality, so a '*' in the pattern is a wildcard even where the text holds
        // one too.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            // For "abab" and "*ab", the pattern runs out at t = 2; the star then takes "a", then
            // "ab", and the rest matches.
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string num_to_string(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buf[32];
    // Whole values print without exponent: 100000.0 gives "100000", and -0.0 gives "0". The bound
    // keeps the cast within range.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
        return std::string(buf, end);
    }
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

}  // namespace eng
