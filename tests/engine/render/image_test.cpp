/*
 * Checks the pixel store behind textures: eight-bit storage, clipping, version counting and PNG
 * output. Tests that provoke failures hold an ErrorCounter, which listens to the log for as long
 * as it lives, so they can check that a bad call is both refused and reported.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/log.h"

using namespace eng;

namespace {

// Counts errors pushed while alive, keeping the console quiet.
class ErrorCounter {
public:
    ErrorCounter() {
        Log::set_console_enabled(false);
        // The listener keeps a pointer to this object, so the destructor has to remove it before
        // the counter goes away.
        _id = Log::add_listener([this](const LogLine& l) { errors += l.level == LogLevel::Error; });
    }
    ~ErrorCounter() {
        Log::remove_listener(_id);
        // Turns the console on regardless of how it was set before the counter existed.
        Log::set_console_enabled(true);
    }
    int errors = 0;

private:
    int _id;
};

}  // namespace

TEST(Image, PixelsRoundTripThroughEightBitChannels) {
    Image image(3, 2, Color(0, 0, 1, 1));
    image.set_pixel(2, 1, Color(1.0f, 0.5f, 0.25f, 0.75f));
    const Color c = image.get_pixel(2, 1);
    EXPECT_NEAR(c.r, 1.0f, 1e-6);
    // Channels round to the nearest of 255 steps: 0.5 becomes 127.5 and then 128, 0.25 becomes
    // 63.75 and then 64, and 0.75 becomes 191.25 and then 191.
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(c.b, 64 / 255.0f, 1e-6);
    EXPECT_NEAR(c.a, 191 / 255.0f, 1e-6);
    EXPECT_EQ(image.get_pixel(0, 0), Color(0, 0, 1, 1));
    // Channels outside [0, 1] clamp instead of wrapping.
    image.set_pixel(0, 0, Color(2.0f, -1.0f, 0.0f, 1.0f));
    EXPECT_EQ(image.get_pixel(0, 0), Color(1, 0, 0, 1));
}

TEST(Image, OutOfRangePixelsReportAnErrorAndChangeNothing) {
    ErrorCounter counter;
    Image image(2, 2, Color::WHITE);
    const std::uint64_t version = image.get_version();
    // Column 2 is the first one past a width of 2, and the next call tries a negative row. The
    // read at (5, 5) makes the third error and returns transparent.
    image.set_pixel(2, 0, Color::BLACK);
    image.set_pixel(0, -1, Color::BLACK);
    EXPECT_EQ(image.get_pixel(5, 5), Color::TRANSPARENT);
    EXPECT_EQ(counter.errors, 3);
    // A refused write must not move the version, or users of the image would refresh for nothing.
    EXPECT_EQ(image.get_version(), version);
}

TEST(Image, EveryWriteMovesTheVersion) {
    Image image(4, 4);
    std::uint64_t last = image.get_version();
    // Also stores the version it has just seen, so each check covers just the write before it.
    auto moved = [&] {
        const bool m = image.get_version() > last;
        last = image.get_version();
        return m;
    };
    image.set_pixel(1, 1, Color::RED);
    EXPECT_TRUE(moved());
    image.fill(Color::BLUE);
    EXPECT_TRUE(moved());
    image.fill_rect(Rect2i(1, 1, 2, 2), Color::GREEN);
    EXPECT_TRUE(moved());
    image.blit_rect(Image(1, 1, Color::WHITE), Rect2i(0, 0, 1, 1), Vector2i(0, 0));
    EXPECT_TRUE(moved());
    image.flip_y();
    EXPECT_TRUE(moved());
}

TEST(Image, BlitAndFillClipToBothImages) {
    Image src(3, 3, Color::RED);
    src.set_pixel(0, 0, Color::GREEN);
    Image dst(4, 4, Color::BLACK);
    // The source rectangle starts left of the source and the destination hangs over the bottom edge.
    dst.blit_rect(src, Rect2i(-1, 0, 3, 3), Vector2i(0, 2));
    EXPECT_EQ(dst.get_pixel(0, 2), Color::BLACK);  // from the missing column -1
    EXPECT_EQ(dst.get_pixel(1, 2), Color::GREEN);  // source (0, 0)
    EXPECT_EQ(dst.get_pixel(2, 3), Color::RED);    // source (1, 1)
    // Source column x lands on x + 1 and row y on y + 2. This pixel would need source column 2,
    // but the rectangle covers columns -1 to 1.
    EXPECT_EQ(dst.get_pixel(3, 2), Color::BLACK);
    EXPECT_EQ(dst.get_pixel(1, 1), Color::BLACK);

    // Starting at -5 with a size of 6, the rectangle ends before column and row 1, so (0, 0) is
    // the one pixel inside the image.
    dst.fill_rect(Rect2i(-5, -5, 6, 6), Color::WHITE);
    EXPECT_EQ(dst.get_pixel(0, 0), Color::WHITE);
    EXPECT_EQ(dst.get_pixel(1, 0), Color::BLACK);
}

TEST(Image, FlipYSwapsRows) {
    // With an odd height, the middle row has to stay where it is.
    Image image(1, 3, Color::BLACK);
    image.set_pixel(0, 0, Color::RED);
    image.set_pixel(0, 2, Color::BLUE);
    image.flip_y();
    EXPECT_EQ(image.get_pixel(0, 0), Color::BLUE);
    EXPECT_EQ(image.get_pixel(0, 1), Color::BLACK);
    EXPECT_EQ(image.get_pixel(0, 2), Color::RED);
}

TEST(Image, SavesAValidPngFile) {
    Image image(5, 3, Color::RED);
    const std::vector<std::uint8_t> png = image.save_png_to_buffer();
    // Guards the reads of the signature that follow.
    ASSERT_GT(png.size(), 8u);
    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    // Width and height sit big-endian in the IHDR chunk right after the signature.
    EXPECT_EQ(png[16 + 3], 5);
    // The signature, chunk length and chunk type take 16 bytes, so the height starts at 20, and
    // its lowest byte comes last.
    EXPECT_EQ(png[20 + 3], 3);

    const std::string path = testing::TempDir() + "kv7_image_test.png";
    ASSERT_TRUE(image.save_png(path));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // The position at the end of the file is its length, which must match the buffer's.
    std::fseek(f, 0, SEEK_END);
    EXPECT_EQ(static_cast<std::size_t>(std::ftell(f)), png.size());
    std::fclose(f);
    std::remove(path.c_str());
}

TEST(Image, SavingFailsLoudlyForEmptyImagesAndBadPaths) {
    ErrorCounter counter;
    // The path could be written here, so the empty image causes the failure; in the next call the
    // image has a pixel and the missing folder is the cause. Each reports one error.
    EXPECT_FALSE(Image().save_png(testing::TempDir() + "kv7_empty.png"));
    EXPECT_FALSE(Image(1, 1).save_png("/nonexistent-folder/kv7/x.png"));
    EXPECT_EQ(counter.errors, 2);
}
