#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/gradient.h"
#include "engine/math/vector2.h"
#include "engine/render/generated_texture.h"

namespace eng {

/// A picture filled with a gradient running from `fill_from` to `fill_to` (both in 0..1 of the picture,
/// y down): along that line, or outward in circles around `fill_from` reaching offset 1 at `fill_to`.
/// Without a gradient the picture is transparent. It follows edits to the gradient.
class GradientTexture2D : public ResourceClones<GradientTexture2D, GeneratedTexture> {
public:
    /// The shape of the fill.
    enum class Fill : std::uint8_t { Linear, Radial };

    /// A 64 by 64 picture of `gradient`, left to right.
    explicit GradientTexture2D(std::shared_ptr<Gradient> gradient = nullptr);

    /// The gradient shown.
    const std::shared_ptr<Gradient>& get_gradient() const { return _gradient; }
    /// Shows another gradient.
    void set_gradient(std::shared_ptr<Gradient> gradient);
    /// Sets the width in pixels (at least 1).
    void set_width(int width) { resize(width, get_height()); }
    /// Sets the height in pixels (at least 1).
    void set_height(int height) { resize(get_width(), height); }
    /// The shape of the fill (linear by default).
    Fill get_fill() const { return _fill; }
    /// Sets the shape of the fill.
    void set_fill(Fill fill);
    /// Where offset 0 lies (0, 0 by default).
    Vector2 get_fill_from() const { return _from; }
    /// Sets where offset 0 lies.
    void set_fill_from(Vector2 from);
    /// Where offset 1 lies (1, 0 by default).
    Vector2 get_fill_to() const { return _to; }
    /// Sets where offset 1 lies.
    void set_fill_to(Vector2 to);

protected:
    // See GeneratedTexture::draw
    void draw(Image& image) const override;

private:
    float offset_at(Vector2 uv) const;

    std::shared_ptr<Gradient> _gradient;
    Fill _fill = Fill::Linear;
    Vector2 _from{0.0f, 0.0f};
    Vector2 _to{1.0f, 0.0f};
};

}  // namespace eng
