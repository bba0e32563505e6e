#pragma once

#include <cstdint>
#include <functional>

/// The random draws of the crowd's characters: their kinds, looks, lines, walks and waits. They come from
/// the game's shared generator; a test replaces them to choose what each draw gives.
struct NPCDraws {
    /// A uniform 32-bit integer.
    std::function<std::uint32_t()> randi;
    /// A float between the two bounds (both included).
    std::function<float(float, float)> randf_range;
    /// An integer between the two bounds, both included.
    std::function<std::int64_t(std::int64_t, std::int64_t)> randi_range;

    /// The draws in use.
    static NPCDraws& current();
    /// The draws of the shared generator.
    static NPCDraws shared();
};
