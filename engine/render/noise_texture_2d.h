#pragma once

#include "engine/math/value_noise.h"
#include "engine/render/generated_texture.h"

namespace eng {

/// A grey picture of value noise: pixel (x, y) shows the noise at (x, y), mapped from [-1, 1] to black
/// through white, fully opaque.
class NoiseTexture2D : public ResourceClones<NoiseTexture2D, GeneratedTexture> {
public:
    /// A 512 by 512 picture of `noise`.
    explicit NoiseTexture2D(ValueNoise noise = ValueNoise());

    /// The noise shown.
    const ValueNoise& get_noise() const { return _noise; }
    /// Shows other noise.
    void set_noise(ValueNoise noise);
    /// Sets the width in pixels (at least 1).
    void set_width(int width) { resize(width, get_height()); }
    /// Sets the height in pixels (at least 1).
    void set_height(int height) { resize(get_width(), height); }

protected:
    // See GeneratedTexture::draw
    void draw(Image& image) const override;

private:
    ValueNoise _noise;
};

}  // namespace eng
