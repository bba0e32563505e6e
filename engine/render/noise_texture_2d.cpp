/*
 * Fills a picture by sampling the noise at whole pixel coordinates, so a larger picture shows more
 * of the noise, not finer detail. Noise of -0.5 becomes grey 0.25.
 */
#include "engine/render/noise_texture_2d.h"

namespace eng {

NoiseTexture2D::NoiseTexture2D(ValueNoise noise) : ResourceClones(512, 512), _noise(noise) {}

void NoiseTexture2D::set_noise(ValueNoise noise) {
    _noise = noise;
    regenerate();
}

void NoiseTexture2D::draw(Image& image) const {
    for (int y = 0; y < image.get_height(); ++y) {
        for (int x = 0; x < image.get_width(); ++x) {
            const float grey =
                _noise.get_noise_2d(static_cast<float>(x), static_cast<float>(y)) * 0.5f + 0.5f;
            image.set_pixel(x, y, Color(grey, grey, grey));
        }
    }
}

}  // namespace eng
