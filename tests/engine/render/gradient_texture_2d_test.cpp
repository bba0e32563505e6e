/*
 * Checks single texels of a 4 by 4 gradient texture for linear and radial fills. One texture
 * serves all cases, so every change of fill or end points must also renew the picture.
 */
#include "engine/render/gradient_texture_2d.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(GradientTexture2D, FillsAlongTheLineOrInCirclesAroundItsStart) {
    GradientTexture2D texture(std::make_shared<Gradient>());
    texture.set_width(4);
    texture.set_height(4);
    struct Case {
        GradientTexture2D::Fill fill;
        Vector2 from;
        Vector2 to;
        Vector2i pixel;
        float grey;
    };
    // Positions are texel centres. In the fourth case (0.625, 0.375) is 0.1768 from the start, and
    // over a radius of 0.5 that gives 0.3536. In the fifth the ratio is about 1.06 and clamps to
    // 1. The third lies before the line's start and clamps to 0, and a radius of zero also gives
    // 0.
    const Case cases[] = {
        {GradientTexture2D::Fill::Linear, {0, 0}, {1, 0}, {1, 3}, 0.375f},
        {GradientTexture2D::Fill::Linear, {0, 1}, {0, 0}, {2, 3}, 0.125f},
        {GradientTexture2D::Fill::Linear, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, 0.0f},
        {GradientTexture2D::Fill::Radial, {0.5f, 0.5f}, {1, 0.5f}, {2, 1}, 0.3536f},
        {GradientTexture2D::Fill::Radial, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, 1.0f},
        {GradientTexture2D::Fill::Radial, {0.5f, 0.5f}, {0.5f, 0.5f}, {3, 3}, 0.0f},
    };
    for (const Case& c : cases) {
        texture.set_fill(c.fill);
        texture.set_fill_from(c.from);
        texture.set_fill_to(c.to);
        const Color pixel = texture.get_image()->get_pixelv(c.pixel);
        EXPECT_NEAR(pixel.r, c.grey, 1.0f / 255) << c.pixel.x << ", " << c.pixel.y;
    }
}
