#pragma once

#include <cstdint>

namespace eng {

/// How a see-through surface or canvas drawing mixes with what lies behind it.
enum class BlendMode : std::uint8_t {
    Mix,  ///< covers it by its alpha
    Add,  ///< adds its colour, weighted by its alpha (flashes, glows)
};

}  // namespace eng
