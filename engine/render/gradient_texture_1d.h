#pragma once

#include <memory>

#include "engine/anim/gradient.h"
#include "engine/render/generated_texture.h"

namespace eng {

/// A strip one pixel high showing a gradient from left to right: texel x samples the gradient at its
/// centre, (x + 0.5) / width. Without a gradient the strip is transparent. It follows edits to the gradient.
class GradientTexture1D : public ResourceClones<GradientTexture1D, GeneratedTexture> {
public:
    /// A 256 pixel strip of `gradient`.
    explicit GradientTexture1D(std::shared_ptr<Gradient> gradient = nullptr);

    /// The gradient shown.
    const std::shared_ptr<Gradient>& get_gradient() const { return _gradient; }
    /// Shows another gradient.
    void set_gradient(std::shared_ptr<Gradient> gradient);
    /// Sets the width in pixels (at least 1).
    void set_width(int width) { resize(width, 1); }

protected:
    // See GeneratedTexture::draw
    void draw(Image& image) const override;

private:
    std::shared_ptr<Gradient> _gradient;
};

}  // namespace eng
