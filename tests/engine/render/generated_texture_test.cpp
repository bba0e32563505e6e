/*
 * Uses a one-dimensional gradient texture to check how generated textures keep their picture,
 * rebuild it when the source changes and refuse unusable sizes. The gradient is shared and edited
 * from outside, so a texture has to notice the edit by itself, raise its version and signal the
 * change.
 */
#include "engine/render/generated_texture.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/gradient_texture_1d.h"

using namespace eng;

TEST(GeneratedTexture, RebuildsAfterItsSourceChangesAndCopiesFollowItToo) {
    auto gradient = std::make_shared<Gradient>();
    GradientTexture1D texture(gradient);
    texture.set_width(4);
    // The copy is made before the edit and holds the same gradient, so one colour change must
    // reach both textures.
    const auto copy = std::static_pointer_cast<GradientTexture1D>(texture.duplicate());
    const auto first = texture.get_image();
    // With no change in between, a second request returns the same image object, not a rebuilt
    // one.
    EXPECT_EQ(texture.get_image(), first);
    const std::uint64_t before = texture.get_version();
    const std::uint64_t copy_before = copy->get_version();
    int changes = 0;
    texture.changed.connect([&] { ++changes; });
    gradient->set_color(0, Color::RED);
    EXPECT_EQ(changes, 1);
    EXPECT_GT(texture.get_version(), before);
    EXPECT_GT(copy->get_version(), copy_before);
    EXPECT_NE(texture.get_image(), first);
    // The first texel samples an eighth of the way from red to white.
    EXPECT_NEAR(texture.get_image()->get_pixel(0, 0).g, 0.125f, 1.0f / 255);
    EXPECT_NEAR(copy->get_image()->get_pixel(0, 0).g, 0.125f, 1.0f / 255);
    EXPECT_EQ(copy->get_image()->get_pixel(0, 0).r, 1.0f);

    // Letting go of the gradient is itself the second change. The blue edit after it no longer
    // reaches the texture, so the count stays at 2, and without a gradient the texels are
    // transparent.
    texture.set_gradient(nullptr);
    gradient->set_color(0, Color::BLUE);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(texture.get_image()->get_pixel(0, 0), Color::TRANSPARENT);
}

TEST(GeneratedTexture, RefusesSizesBelowOneWithAnError) {
    GradientTexture1D texture(std::make_shared<Gradient>());
    int errors = 0;
    // The listener writes to a local by reference, so it has to be removed before the test
    // returns.
    const int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    texture.set_width(0);
    texture.set_width(-3);
    Log::remove_listener(id);
    EXPECT_EQ(errors, 2);
    // Both refused widths leave the default of 256, in the reported size and in the picture built
    // from it.
    EXPECT_EQ(texture.get_size(), Vector2i(256, 1));
    EXPECT_EQ(texture.get_image()->get_size(), Vector2i(256, 1));
}
