/*
 * Inspects the texture a 3D label paints for its text, without a renderer. The tests count pixels
 * of a given colour, measure how the picture grows with outlines and wrapped lines, and compare a
 * faded label's texels with those of a label created at that alpha.
 */
#include "engine/render/label_3d.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

int opaque_pixels(const Image& image, Color like) {
    int n = 0;
    for (int y = 0; y < image.get_height(); ++y) {
        for (int x = 0; x < image.get_width(); ++x) {
            const Color c = image.get_pixel(x, y);
            // Counts nearly opaque pixels close to the wanted colour, so the blended edges of
            // glyphs are mostly left out.
            if (c.a > 0.9f && std::abs(c.r - like.r) < 0.05f && std::abs(c.g - like.g) < 0.05f &&
                std::abs(c.b - like.b) < 0.05f)
                ++n;
        }
    }
    return n;
}

}  // namespace

TEST(Label3D, TextDrawsInItsColourInsideAnOutline) {
    Label3D label("Hi\nthere");
    label.set_modulate(Color(1, 1, 0));
    label.set_outline_size(0);
    const auto plain = label.get_texture()->get_image();
    ASSERT_FALSE(plain->is_empty());
    EXPECT_GT(opaque_pixels(*plain, Color(1, 1, 0)), 50);
    EXPECT_EQ(opaque_pixels(*plain, Color::BLACK), 0);

    label.set_outline_size(4);
    const auto outlined = label.get_texture()->get_image();
    // An outline of 4 widens the picture on both sides, 8 texels in all.
    EXPECT_EQ(outlined->get_width(), plain->get_width() + 8);
    EXPECT_GT(opaque_pixels(*outlined, Color::BLACK), 50);
    EXPECT_GT(label.get_aabb().size.x, 0.0f);

    label.set_alpha(0.0f);
    // The outline is still set here; the check is that no opaque pixel of the text colour remains.
    EXPECT_EQ(opaque_pixels(*label.get_texture()->get_image(), Color(1, 1, 0)), 0);
    label.set_text("");
    // Empty text yields no texture at all, so callers have to expect null.
    EXPECT_EQ(label.get_texture(), nullptr);
}

TEST(Label3D, ALineWiderThanItsWidthWrapsAtItsSpaces) {
    Label3D label("one two three four five six");
    label.set_outline_size(0);
    const int line_width = label.get_texture()->get_width();
    // Without an outline the picture has one texel of margin around its lines.
    const int line_height = label.get_texture()->get_height() - 2;
    struct Case {
        float width;
        int lines;
    };
    // A width of 0 turns wrapping off. At 55 percent of the full line the words fit on two lines,
    // and a width of 1 is narrower than any word, so each of the six gets its own line.
    for (const Case c : {Case{0.0f, 1}, Case{float(line_width) * 2.0f, 1}, Case{float(line_width) * 0.55f, 2},
                         Case{1.0f, 6}}) {
        SCOPED_TRACE(c.width);
        label.set_width(c.width);
        const auto texture = label.get_texture();
        // Allows one texel of rounding per line.
        EXPECT_NEAR(float(texture->get_height() - 2), float(line_height * c.lines), float(c.lines));
        if (c.lines > 1) {
            EXPECT_LT(texture->get_width(), line_width);
        }
        // Skipped for a width of 1, where unbroken words stick out past the limit. The 2 added
        // below is the margin, one texel on each side.
        if (c.width > 1.0f) {
            EXPECT_LE(float(texture->get_width()), c.width + 2.0f);
        }
    }
}

TEST(Label3D, AFadeRepaintsTheSameTexelsAsAFreshLabelOfThatAlpha) {
    Label3D fading("Fade");
    fading.set_outline_size(3);
    fading.set_modulate(Color(1, 0.5f, 0));
    // Fetching the texture here paints it at full alpha first, so the fade that follows has to
    // change a label already painted.
    ASSERT_TRUE(fading.get_texture());
    fading.set_alpha(0.4f);
    Label3D fresh("Fade");
    fresh.set_outline_size(3);
    fresh.set_modulate(Color(1, 0.5f, 0, 0.4f));
    // Compares the raw bytes, so fading must match a fresh painting exactly, outline and blended
    // edges included.
    EXPECT_EQ(fading.get_texture()->get_image()->get_data(), fresh.get_texture()->get_image()->get_data());
}
