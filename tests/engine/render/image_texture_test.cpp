/*
 * Checks that an image texture's version grows both when its image is written to and when the
 * image is replaced. Whoever compares versions to spot a change can then rely on the number not
 * going back.
 */
#include "engine/render/image_texture.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(ImageTexture, VersionFollowsWritesToItsImage) {
    auto texture = ImageTexture::create_filled(2, 2, Color::WHITE);
    EXPECT_EQ(texture->get_size(), Vector2i(2, 2));
    const std::uint64_t before = texture->get_version();
    texture->get_mutable_image()->set_pixel(0, 0, Color::RED);
    EXPECT_GT(texture->get_version(), before);
    EXPECT_EQ(texture->get_image()->get_pixel(0, 0), Color::RED);
}

TEST(ImageTexture, SettingAnOlderImageStillMovesTheVersionForward) {
    auto fresh = Image::create(1, 1);
    auto busy = Image::create(8, 8);
    // Fifty writes put this image's version well ahead of the fresh one's. A texture that merely
    // passed on its image's version would step backwards at the swap.
    for (int i = 0; i < 50; ++i) busy->set_pixel(i % 8, 0, Color::BLUE);
    ImageTexture texture(busy);
    const std::uint64_t before = texture.get_version();
    int changes = 0;
    texture.changed.connect([&] { ++changes; });
    texture.set_image(fresh);
    EXPECT_GT(texture.get_version(), before);
    EXPECT_EQ(texture.get_size(), Vector2i(1, 1));
    EXPECT_EQ(changes, 1);
    const std::uint64_t swapped = texture.get_version();
    // After the swap, writes to the new image must still raise the version from its new level.
    fresh->set_pixel(0, 0, Color::RED);
    EXPECT_GT(texture.get_version(), swapped);
}
