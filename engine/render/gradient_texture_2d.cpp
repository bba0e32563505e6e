/*
 * Maps each texel's centre to a uv, the uv to one offset along the fill, and that offset to a
 * colour. Changing the fill's kind or ends regenerates the picture; a new gradient goes through
 * watch instead.
 */
#include "engine/render/gradient_texture_2d.h"

namespace eng {

GradientTexture2D::GradientTexture2D(std::shared_ptr<Gradient> gradient) : ResourceClones(64, 64) {
    set_gradient(std::move(gradient));
}

void GradientTexture2D::set_gradient(std::shared_ptr<Gradient> gradient) {
    _gradient = std::move(gradient);
    watch(_gradient);
}

void GradientTexture2D::set_fill(Fill fill) {
    _fill = fill;
    regenerate();
}

void GradientTexture2D::set_fill_from(Vector2 from) {
    _from = from;
    regenerate();
}

void GradientTexture2D::set_fill_to(Vector2 to) {
    _to = to;
    regenerate();
}

float GradientTexture2D::offset_at(Vector2 uv) const {
    const Vector2 span = _to - _from;
    const float length_squared = span.length_squared();
    // A fill that starts and ends at one point shows the gradient's start everywhere.
    if (length_squared == 0.0f) return 0.0f;
    // Distance from the start in units of the span's length, so it is never negative but exceeds 1
    // outside that radius.
    if (_fill == Fill::Radial) return (uv - _from).length() / span.length();
    // Projects uv onto the span: from (0, 0) to (1, 1), uv (0.5, 0) gives 0.5 / 2 = 0.25. Points
    // before the start give negative offsets, passed on unclamped.
    return (uv - _from).dot(span) / length_squared;
}

void GradientTexture2D::draw(Image& image) const {
    if (!_gradient) return;
    const float width = static_cast<float>(image.get_width());
    const float height = static_cast<float>(image.get_height());
    for (int y = 0; y < image.get_height(); ++y) {
        for (int x = 0; x < image.get_width(); ++x) {
            const Vector2 uv((static_cast<float>(x) + 0.5f) / width, (static_cast<float>(y) + 0.5f) / height);
            image.set_pixel(x, y, _gradient->sample(offset_at(uv)));
        }
    }
}

}  // namespace eng
