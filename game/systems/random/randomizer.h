#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

/// Named deterministic random streams that live for the whole run: the same name always gives the same
/// stream, and the same starting seed the same numbers.
class Randomizer {
public:
    // The C library owns the bare names INT_MAX, INT_MIN and INT32_MAX as macros, hence the suffix.
    /// The largest 64-bit signed value.
    static constexpr std::int64_t INT_MAX_VALUE = 9223372036854775807LL;
    /// The smallest 64-bit signed value.
    static constexpr std::int64_t INT_MIN_VALUE = -9223372036854775807LL - 1;
    /// The largest 32-bit unsigned value (despite the name).
    static constexpr std::int64_t INT32_MAX_VALUE = 4294967295LL;

    /// One stream: a (value, seed) pair stepped by the engine's seeded random function.
    class RandomizerObject {
    public:
        /// A stream whose first pair comes from `starting_seed`.
        explicit RandomizerObject(std::uint64_t starting_seed = 128);

        /// The value of the current pair.
        std::int64_t get_current_value() const { return _value; }
        /// The seed of the current pair.
        std::uint64_t get_current_seed() const { return _seed; }
        /// Steps to the pair of the current seed plus one and returns its value.
        std::int64_t get_next_value();
        /// The next value.
        std::int64_t randi() { return get_next_value(); }
        /// The next value's low 32 bits over 4294967295: a number in [0, 1], both ends included.
        double randf();
        /// `min` to `max` by `randf()`.
        double randf_range(double min, double max);

    private:
        std::int64_t _value = 0;
        std::uint64_t _seed = 0;
    };

    /// The stream named `id`, made with `starting_seed` the first time the name is asked for.
    static RandomizerObject& get_randomizer(const std::string& id, std::uint64_t starting_seed = 128);

private:
    static std::map<std::string, std::unique_ptr<RandomizerObject>>& streams();
};
