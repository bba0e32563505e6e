/*
 * Checks that a noise texture paints its noise as opaque grey at the size asked for, and that new
 * noise brings a higher version and other pixels.
 */
#include "engine/render/noise_texture_2d.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(NoiseTexture2D, ShowsItsNoiseInGreyAndChangesWithTheSeed) {
    NoiseTexture2D texture(ValueNoise(7, 0.25f));
    texture.set_width(8);
    texture.set_height(6);
    const auto image = texture.get_image();
    ASSERT_EQ(image->get_size(), Vector2i(8, 6));
    for (Vector2i p : {Vector2i(0, 0), Vector2i(5, 3), Vector2i(7, 5)}) {
        const Color pixel = image->get_pixelv(p);
        const float noise =
            texture.get_noise().get_noise_2d(static_cast<float>(p.x), static_cast<float>(p.y));
        // Noise -1 maps to 0, noise 0 to 0.5 and noise 1 to 1; the tolerance is one 8-bit step.
        EXPECT_NEAR(pixel.r, noise * 0.5f + 0.5f, 1.0f / 255);
        EXPECT_EQ(pixel.g, pixel.r);
        EXPECT_EQ(pixel.a, 1.0f);
    }
    const std::uint64_t before = texture.get_version();
    texture.set_noise(ValueNoise(8, 0.25f));
    EXPECT_GT(texture.get_version(), before);
    // Holds only if the image fetched earlier keeps its old pixels instead of being repainted in
    // place.
    EXPECT_NE(texture.get_image()->get_data(), image->get_data());
}
