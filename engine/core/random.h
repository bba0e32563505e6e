#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

/// A PCG32 generator: small, fast and the same sequence for the same seed on every machine.
class RandomNumberGenerator {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 0x853c49e6748fea9bULL;

    explicit RandomNumberGenerator(std::uint64_t seed = DEFAULT_SEED) { set_seed(seed); }

    /// Restarts the sequence from `seed`.
    void set_seed(std::uint64_t seed);
    /// The seed last set.
    std::uint64_t get_seed() const { return _seed; }
    /// The generator's current state; `set_state` resumes from it.
    std::uint64_t get_state() const { return _state; }
    void set_state(std::uint64_t state) { _state = state; }
    /// Seeds from the system's entropy.
    void randomize();

    /// A uniform 32-bit value.
    std::uint32_t randi();
    /// A float in [0, 1], both ends included: the 32-bit value divided by 4294967295.
    float randf() { return static_cast<float>(static_cast<double>(randi()) / 4294967295.0); }
    /// A float between `from` and `to`.
    float randf_range(float from, float to) { return from + randf() * (to - from); }
    /// An integer between `from` and `to`, both included (the bounds may come in either order).
    std::int64_t randi_range(std::int64_t from, std::int64_t to);
    /// A normally distributed float.
    float randfn(float mean = 0.0f, float deviation = 1.0f);

    /// Shuffles a vector in place (Fisher-Yates).
    template <class T>
    void shuffle(std::vector<T>& values) {
        for (std::size_t i = values.size(); i > 1; --i) {
            std::size_t j = randi() % i;
            std::swap(values[i - 1], values[j]);
        }
    }
    /// A random element; the vector must not be empty.
    template <class T>
    const T& pick(const std::vector<T>& values) {
        return values[randi() % values.size()];
    }

private:
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
    std::uint64_t _seed = 0;
    std::uint64_t _state = 0;
};

/// The generator shared by the whole game.
RandomNumberGenerator& global_rng();
/// Reseeds the shared generator from the system's entropy.
inline void randomize() {
    global_rng().randomize();
}
/// Seeds the shared generator.
inline void seed(std::uint64_t value) {
    global_rng().set_seed(value);
}
inline std::uint32_t randi() {
    return global_rng().randi();
}
inline float randf() {
    return global_rng().randf();
}
inline float randf_range(float from, float to) {
    return global_rng().randf_range(from, to);
}
inline std::int64_t randi_range(std::int64_t from, std::int64_t to) {
    return global_rng().randi_range(from, to);
}
inline float randfn(float mean = 0.0f, float deviation = 1.0f) {
    return global_rng().randfn(mean, deviation);
}
template <class T>
void shuffle(std::vector<T>& values) {
    global_rng().shuffle(values);
}
template <class T>
const T& pick(const std::vector<T>& values) {
    return global_rng().pick(values);
}

/// One step of a seeded generator: the same seed always gives the same value and next seed.
struct SeededValue {
    std::uint32_t value;
    std::uint64_t next_seed;
};
/// Maps a 64-bit seed to a 32-bit value and the seed that follows it.
SeededValue rand_from_seed(std::uint64_t seed);

/// A fixed 32-bit hash of a text (djb2 over its UTF-8 bytes); stable across runs and machines.
constexpr std::uint32_t string_hash(std::string_view text) {
    std::uint32_t h = 5381;
    for (char c : text) h = h * 33u + static_cast<unsigned char>(c);
    return h;
}

/// FNV-1 32-bit hash of the lower-cased name: the sound middleware's identifier of a name.
constexpr std::uint32_t fnv1_32_lower(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        unsigned char b = static_cast<unsigned char>(c);
        if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
        h *= 16777619u;
        h ^= b;
    }
    return h;
}

}  // namespace eng
