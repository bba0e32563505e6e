/*
 * Samples noise by scaling the point by the frequency, finding its lattice cell, hashing the four
 * corners with the seed and blending them. Nothing is stored between calls, so a result depends on
 * the point, seed and frequency alone.
 */
#include "engine/math/value_noise.h"

#include <cmath>

namespace eng {

namespace {

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, which hides the seams between
// cells.
float fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

// Unsigned arithmetic wraps, so negative coordinates hash without signed overflow.
float ValueNoise::lattice(std::int32_t x, std::int32_t y) const {
    // An integer hash of the cell and the seed (multiply-xorshift rounds), mapped to [-1, 1].
    std::uint32_t h =
        _seed ^ (static_cast<std::uint32_t>(x) * 0x27d4eb2dU) ^ (static_cast<std::uint32_t>(y) * 0x165667b1U);
    h ^= h >> 15;
    h *= 0x85ebca6bU;
    h ^= h >> 13;
    h *= 0xc2b2ae35U;
    h ^= h >> 16;
    return static_cast<float>(h) / 4294967295.0f * 2.0f - 1.0f;
}

float ValueNoise::get_noise_2d(float x, float y) const {
    const float fx = x * _frequency;
    const float fy = y * _frequency;
    // Floor, not truncation, keeps the fraction in range below zero: -0.25 gives cell -1 and
    // fraction 0.75.
    const float cx = std::floor(fx);
    const float cy = std::floor(fy);
    const auto ix = static_cast<std::int32_t>(cx);
    const auto iy = static_cast<std::int32_t>(cy);
    const float u = fade(fx - cx);
    const float v = fade(fy - cy);
    const float a = lattice(ix, iy);
    const float b = lattice(ix + 1, iy);
    const float c = lattice(ix, iy + 1);
    const float d = lattice(ix + 1, iy + 1);
    // Blends along x on both cell edges, then along y; weights within [0, 1] keep the result
    // between the corner values.
    const float top = a + (b - a) * u;
    const float bottom = c + (d - c) * u;
    return top + (bottom - top) * v;
}

}  // namespace eng
