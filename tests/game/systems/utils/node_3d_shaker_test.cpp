/*
 * Feeds a shaker a small picture with known pixels and a hand-set clock, so that its movement can
 * be worked out exactly. For each axis the time in milliseconds times the frequency, along that
 * axis's direction, gives a pixel, wrapped into the picture. The pixel's red value, centred on
 * zero, becomes the offset. The later tests cover further nodes and properties, the amplitude
 * ratio and access to fields by name.
 */
#include "game/systems/utils/node_3d_shaker.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/image_texture.h"
#include "engine/scene/property_names.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

// Red of pixel (x, y) of the 4 by 4 picture: 16 × (x + 4y), so every pixel reads apart.
float red_at(int x, int y) {
    // Centring makes the shake go both ways: pixel (0, 0) gives -0.5 and pixel (3, 3) gives 240 /
    // 255 - 0.5, about 0.44.
    return float(16 * (x + 4 * y)) / 255.0f - 0.5f;
}

struct Node3DShakerTest : testing::Test {
    eng::SceneTree tree;
    // Counts as 5 whole milliseconds; the tests that leave the clock alone rely on it.
    std::uint64_t now_usec = 5500;
    Node3DShaker* shaker = nullptr;

    Node3DShakerTest() {
        eng::Time::set_ticks_source([this] { return now_usec; });
        std::vector<std::uint8_t> rgba;
        // Pixels are stored row by row, so entry i is the pixel with x + 4y = i, as red_at
        // expects.
        for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {std::uint8_t(16 * i), 0, 0, 255});
        auto made = std::make_unique<Node3DShaker>();
        made->noise_texture = eng::ImageTexture::create_from_image(std::make_shared<eng::Image>(4, 4, rgba));
        shaker = tree.get_root()->add_child(std::move(made));
        shaker->z_dir = eng::Vector2(1, 0);   // read for x
        shaker->y_dir = eng::Vector2(0, 1);   // read for y
        shaker->x_dir = eng::Vector2(-1, 0);  // read for z: negative coordinates wrap
    }
    // The tick source reads a member of this fixture, so it must not outlive it.
    ~Node3DShakerTest() override { eng::Time::set_ticks_source({}); }
};

TEST_F(Node3DShakerTest, EachAxisReadsItsPixelAlongItsDirection) {
    struct Case {
        std::uint64_t msec;
        float frequency;
        eng::Vector3 expected;
    };
    // At 5 ms and frequency 1 the coordinate is 5, which wraps to 1 in a picture 4 wide; along the
    // negative direction, -5 wraps to 3. At 6 ms and frequency 0.5 it is 3, and -3 wraps to 1.
    const Case cases[] = {
        {5, 1.0f, eng::Vector3(red_at(1, 0), red_at(0, 1), red_at(3, 0)) * 0.5f},
        {6, 1.0f, eng::Vector3(red_at(2, 0), red_at(0, 2), red_at(2, 0)) * 0.5f},
        {6, 0.5f, eng::Vector3(red_at(3, 0), red_at(0, 3), red_at(1, 0)) * 0.5f},
        // A hair below zero wraps onto the far edge itself, which is clamped to the last pixel.
        {1, 1e-17f, eng::Vector3(red_at(0, 0), red_at(0, 0), red_at(3, 0)) * 0.5f},
    };
    for (const Case& c : cases) {
        now_usec = c.msec * 1000;
        shaker->shake_frequency = c.frequency;
        tree.step_frames(1);
        EXPECT_EQ(shaker->get_position(), c.expected) << c.msec;
    }
}

TEST_F(Node3DShakerTest, DisabledAxesAndAZeroRatioStayAtZero) {
    shaker->shake_y = false;
    tree.step_frames(1);
    EXPECT_EQ(shaker->get_position().y, 0.0f);
    EXPECT_NE(shaker->get_position().x, 0.0f);
    shaker->stop_shake();
    tree.step_frames(1);
    EXPECT_EQ(shaker->get_position(), eng::Vector3());
}

TEST_F(Node3DShakerTest, ExtraShakersRunAheadAndItsOwnPropertyRestsWhenItDoesNotShakeItself) {
    auto* other = tree.get_root()->add_new<eng::Node3D>();
    shaker->extra_shakers.push_back(other);
    // One thousandth of a second puts the extra node 1 ms ahead: 5 + 1 = 6 wraps to 2, and so does
    // -6, hence pixel 2 on all three axes.
    shaker->shake_difference_frequency = 0.001;
    shaker->extra_properties.push_back(eng::prop::rotation);
    shaker->dont_shake_itself = true;
    shaker->set_rotation(eng::Vector3(0.3f, 0, 0));
    shaker->set_position(eng::Vector3(1, 1, 1));
    tree.step_frames(1);
    const eng::Vector3 ahead = eng::Vector3(red_at(2, 0), red_at(0, 2), red_at(2, 0)) * 0.5f;
    EXPECT_EQ(other->get_position(), ahead);
    EXPECT_TRUE(other->get_rotation().is_equal_approx(ahead));
    EXPECT_EQ(shaker->get_position(), eng::Vector3());
    // Its position goes back to zero, but its rotation, listed as an extra property, keeps what
    // was set here.
    EXPECT_NEAR(shaker->get_rotation().x, 0.3f, 1e-6f);
}

TEST_F(Node3DShakerTest, APictureWithNoPixelsShakesNothing) {
    // There is no width or height to wrap into, so no pixel can be read.
    shaker->noise_texture = eng::ImageTexture::create_from_image(std::make_shared<eng::Image>());
    tree.step_frames(1);
    EXPECT_EQ(shaker->get_position(), eng::Vector3());
}

TEST_F(Node3DShakerTest, TweenersStartFromTheRatioWhenTheyAreMade) {
    shaker->shake_amplitude_ratio = 0.8f;
    auto tween = tree.create_tween();
    shaker->shake_tweener_in(*tween, 0.5);
    // This tweener is made while the ratio is 0.8 and falls from there, even though the one before
    // it has raised the ratio to 1 by then. Its first frame therefore gives 0.8 - 0.8 / 30, about
    // 0.773, and not 0.967.
    shaker->shake_tweener_out(*tween, 0.5);
    tree.step_frames(30);
    EXPECT_NEAR(shaker->shake_amplitude_ratio, 1.0f, 1e-5f);
    tree.step_frames(1);
    EXPECT_NEAR(shaker->shake_amplitude_ratio, 0.8f - 0.8f / 30.0f, 1e-4f);
    tree.step_frames(29);
    EXPECT_EQ(shaker->shake_amplitude_ratio, 0.0f);
    auto by_handle = tree.create_tween();
    // With a duration of 0 the value is reached in a single frame.
    by_handle->tween_property(shaker, prop::shake_amplitude_ratio, 0.25f, 0.0);
    tree.step_frames(1);
    EXPECT_EQ(shaker->shake_amplitude_ratio, 0.25f);
}

TEST_F(Node3DShakerTest, ItsUsersSetAndTweenItsFieldsByName) {
    // The double is converted to the float field, and line by line the name has to match the
    // field's own.
    EXPECT_TRUE(eng::set_property(*shaker, "shake_amplitude", 2.0));
    EXPECT_EQ(shaker->shake_amplitude, 2.0f);
    auto tween = tree.create_tween();
    tween->tween_property(shaker, "shake_amplitude_ratio", 0.0f, 0.5);
    tree.step_frames(15);
    // Halfway through the 30 frames from 1 down to 0.
    EXPECT_NEAR(shaker->shake_amplitude_ratio, 0.5f, 1e-4f);
    tree.step_frames(15);
    EXPECT_EQ(eng::get_property(*shaker, "shake_amplitude_ratio"), eng::Variant(0.0));
}

}  // namespace
