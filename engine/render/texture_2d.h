#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/vector2.h"
#include "engine/render/image.h"
#include "engine/scene/resource.h"

namespace eng {

/// A picture that materials, sprites and canvas lists draw with. Most textures have their pixels in memory
/// (`get_image`); the GL back-end uploads them when first drawn and again whenever `get_version` moves.
class Texture2D : public Resource {
public:
    /// How the texture is sampled between texels.
    enum class Filter : std::uint8_t { Linear, Nearest };

    /// Width in pixels.
    virtual int get_width() const = 0;
    /// Height in pixels.
    virtual int get_height() const = 0;
    /// Width and height.
    Vector2i get_size() const { return {get_width(), get_height()}; }
    /// The pixels, or null for a texture that has none in memory (a viewport's picture).
    virtual std::shared_ptr<const Image> get_image() const = 0;
    /// Counts up whenever the pixels change.
    virtual std::uint64_t get_version() const = 0;

    /// Sampling between texels (linear by default).
    Filter get_filter() const { return _filter; }
    void set_filter(Filter filter) { _filter = filter; }
    /// Whether coordinates outside 0..1 wrap around (otherwise they clamp to the edge).
    bool get_repeat() const { return _repeat; }
    void set_repeat(bool repeat) { _repeat = repeat; }

private:
    Filter _filter = Filter::Linear;
    bool _repeat = false;
};

}  // namespace eng
