/*
 * Checks that a gradient texture takes each texel's colour from the gradient at the middle of that
 * texel.
 */
#include "engine/render/gradient_texture_1d.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(GradientTexture1D, SamplesTheGradientAtTexelCentres) {
    GradientTexture1D texture(std::make_shared<Gradient>());
    texture.set_width(4);
    ASSERT_EQ(texture.get_size(), Vector2i(4, 1));
    const auto image = texture.get_image();
    ASSERT_EQ(image->get_size(), Vector2i(4, 1));
    // Texel x samples at (x + 0.5) / 4, and the default gradient runs from black to white, so each
    // grey equals its position.
    const float expected[] = {0.125f, 0.375f, 0.625f, 0.875f};
    for (int x = 0; x < 4; ++x) {
        const Color pixel = image->get_pixel(x, 0);
        EXPECT_NEAR(pixel.r, expected[x], 1.0f / 255) << x;
        EXPECT_NEAR(pixel.b, expected[x], 1.0f / 255) << x;
        EXPECT_EQ(pixel.a, 1.0f);
    }
}
