/*
 * Bakes a gradient into a single row of texels; the constructor goes through the setter, so the
 * gradient drawn is also the one watched.
 */
#include "engine/render/gradient_texture_1d.h"

namespace eng {

GradientTexture1D::GradientTexture1D(std::shared_ptr<Gradient> gradient) : ResourceClones(256, 1) {
    set_gradient(std::move(gradient));
}

void GradientTexture1D::set_gradient(std::shared_ptr<Gradient> gradient) {
    _gradient = std::move(gradient);
    watch(_gradient);
}

void GradientTexture1D::draw(Image& image) const {
    if (!_gradient) return;
    const float width = static_cast<float>(image.get_width());
    for (int x = 0; x < image.get_width(); ++x) {
        // At width 256 the offsets run from 0.5 / 256 to 255.5 / 256, so neither 0 nor 1 itself is
        // sampled.
        image.set_pixel(x, 0, _gradient->sample((static_cast<float>(x) + 0.5f) / width));
    }
}

}  // namespace eng
