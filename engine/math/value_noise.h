#pragma once

#include <cstdint>

namespace eng {

/// Smooth 2-D value noise: random values in [-1, 1] on the integer lattice (scaled by `frequency`),
/// blended with a quintic fade, so the result and its slope are continuous. The same seed gives the same
/// noise on every run and platform.
class ValueNoise {
public:
    /// Noise of `seed` with lattice cells 1 / `frequency` wide.
    explicit ValueNoise(std::uint32_t seed = 0, float frequency = 0.01f)
        : _seed(seed), _frequency(frequency) {}

    /// The seed that picks the noise.
    std::uint32_t get_seed() const { return _seed; }
    /// Sets the seed.
    void set_seed(std::uint32_t seed) { _seed = seed; }
    /// Lattice points per unit.
    float get_frequency() const { return _frequency; }
    /// Sets the lattice points per unit.
    void set_frequency(float frequency) { _frequency = frequency; }

    /// The noise at (x, y), in [-1, 1].
    float get_noise_2d(float x, float y) const;

private:
    float lattice(std::int32_t x, std::int32_t y) const;

    std::uint32_t _seed;
    float _frequency;
};

}  // namespace eng
