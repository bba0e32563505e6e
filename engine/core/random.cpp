/*
 * Advances a 64-bit state by a fixed recurrence and scrambles each old state into 32 bits. The
 * other draws are built on that step, so the number and order of calls decide what follows a seed.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

namespace eng {

void RandomNumberGenerator::set_seed(std::uint64_t seed) {
    _seed = seed;
    _state = 0;
    randi();
    // The first draw only moves the zero state to the increment; the second mixes the seed in
    // before a caller draws.
    _state += seed;
    randi();
}

void RandomNumberGenerator::randomize() {
    std::random_device device;
    set_seed((static_cast<std::uint64_t>(device()) << 32) | device());
}

std::uint32_t RandomNumberGenerator::randi() {
    std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + kIncrement;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // With rot 0 the mask makes the left shift 0 instead of 32, which would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::int64_t RandomNumberGenerator::randi_range(std::int64_t from, std::int64_t to) {
    if (from > to) std::swap(from, to);
    auto span = static_cast<std::uint64_t>(to - from) + 1;
    if (span == 0) return static_cast<std::int64_t>((static_cast<std::uint64_t>(randi()) << 32) | randi());
    std::uint64_t wide = (static_cast<std::uint64_t>(randi()) << 32) | randi();
    // For 3 to 7 the span is 5: remainders 0 to 4 give 3 to 7.
    return from + static_cast<std::int64_t>(wide % span);
}

float RandomNumberGenerator::randfn(float mean, float deviation) {
    // Box-Muller; the small offset keeps log away from zero.
    double u1 = (static_cast<double>(randi()) + 1.0) / 4294967297.0;
    double u2 = static_cast<double>(randi()) / 4294967295.0;
    double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
    return mean + deviation * static_cast<float>(z);
}

RandomNumberGenerator& global_rng() {
    static RandomNumberGenerator rng;
    return rng;
}

SeededValue rand_from_seed(std::uint64_t seed) {
    RandomNumberGenerator rng(seed);
    std::uint32_t value = rng.randi();
    // The state after the draw becomes the next seed, which goes through `set_seed` again when
    // passed back.
    return {value, rng.get_state()};
}

}  // namespace eng
