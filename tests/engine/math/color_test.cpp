/*
 * Checks the colour type's parsing, printing, HSV conversion and arithmetic against values worked
 * out by hand. The table tests push each row through one conversion, while the later tests call
 * single operations directly. Computed channels are compared approximately; strings and results
 * that must be exact use plain equality.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// The macro arguments are evaluated again to build the message when the check fails, so pass
// expressions without side effects.
#define EXPECT_APPROX(a, b) EXPECT_TRUE((a).is_equal_approx(b)) << (a) << " vs " << (b)

TEST(Color, FromHtmlAcceptsTheListedForms) {
    struct Case {
        const char* html;
        Color expected;
    };
    const Case cases[] = {
        {"#ff0000", Color::RED},
        {"00FF00", Color::GREEN},
        {"#0000ff80", Color(0, 0, 1, 128 / 255.0f)},
        {"0000FF80", Color(0, 0, 1, 128 / 255.0f)},
        {"#FfFfFf", Color::WHITE},
        {"#f80", Color(1, 136 / 255.0f, 0)},
        {"#000000", Color::BLACK},
        {"#00000000", Color::TRANSPARENT},
    };
    for (const Case& c : cases) {
        const std::optional<Color> parsed = Color::from_html(c.html);
        // The assertion ends the test on an empty result, because the next line dereferences the
        // optional.
        ASSERT_TRUE(parsed.has_value()) << c.html;
        EXPECT_APPROX(*parsed, c.expected);
    }
}

TEST(Color, FromHtmlRejectsEverythingElse) {
    // Several entries have an accepted length but a bad character: "ff 000" has six characters,
    // "0xff0000" has eight, and "#-10000" has a sign that a general number parser might take.
    // Three digits need the hash, so "fff" fails although "#f80" parses.
    const char* cases[] = {"",       "#",        "ff000",    "#ff00000",   "fff", "#ffff",  "#gg0000",
                           "ff 000", "##ff0000", "0xff0000", "#ff0000ff0", "red", "#-10000"};
    for (const char* html : cases) EXPECT_FALSE(Color::from_html(html).has_value()) << '"' << html << '"';
}

TEST(Color, ToHtmlIsLowerCaseWithoutHashAndClamped) {
    EXPECT_EQ(Color::RED.to_html(), "ff0000ff");
    // Channels round to the nearest byte: 0.5 * 255 = 127.5 gives 128, hex 80, and 0.25 * 255 =
    // 63.75 gives 64, hex 40.
    EXPECT_EQ(Color(0.5f, 0.25f, 1, 0).to_html(), "8040ff00");
    EXPECT_EQ(Color(0.5f, 0.25f, 1, 0).to_html(false), "8040ff");
    EXPECT_EQ(Color(2, -1, 0.999f).to_html(), "ff00ffff");
    EXPECT_EQ(Color::from_html("#12abEF")->to_html(), "12abefff");
}

TEST(Color, HsvRoundTrip) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, Color::RED},
        {1.0f / 3.0f, 1.0f, 1.0f, Color::GREEN},
        {2.0f / 3.0f, 1.0f, 0.5f, Color(0, 0, 0.5f)},
        {0.5f, 0.5f, 1.0f, Color(0.5f, 1, 1)},
        {0.0f, 0.0f, 0.25f, Color(0.25f, 0.25f, 0.25f)},
    };
    for (const Case& c : cases) {
        EXPECT_APPROX(Color::from_hsv(c.h, c.s, c.v), c.rgb);
        // Hue is a fraction of a full turn. A grey has no hue of its own, so zero is expected when
        // saturation is zero.
        EXPECT_NEAR(c.rgb.get_h(), c.s == 0.0f ? 0.0f : c.h, 1e-5f);
        EXPECT_NEAR(c.rgb.get_s(), c.s, 1e-5f);
        EXPECT_NEAR(c.rgb.get_v(), c.v, 1e-5f);
    }
    // Hue 1 is a whole turn and must land on red again, like hue 0.
    EXPECT_APPROX(Color::from_hsv(1.0f, 1.0f, 1.0f, 0.5f), Color(1, 0, 0, 0.5f));
}

TEST(Color, BlendingAndShading) {
    // The argument is laid over the receiver: red keeps 1 - 0.5 = 0.5, blue adds 0.5, and alpha
    // becomes 0.5 + 1 * 0.5 = 1.
    EXPECT_APPROX(Color::RED.blend(Color(0, 0, 1, 0.5f)), Color(0.5f, 0, 0.5f, 1));
    EXPECT_APPROX(Color::RED.blend(Color::BLUE), Color::BLUE);
    // The combined alpha is zero here, so a blend that divides by it would produce NaN instead of
    // this exact result.
    EXPECT_EQ(Color::TRANSPARENT.blend(Color::TRANSPARENT), Color::TRANSPARENT);
    // Lightening moves each channel part of the way to 1, so 0.2 becomes 0.2 + 0.8 * 0.5 = 0.6.
    // Alpha stays as it was, as it does in the next two checks.
    EXPECT_APPROX(Color(0.2f, 0.4f, 0.6f, 0.5f).lightened(0.5f), Color(0.6f, 0.7f, 0.8f, 0.5f));
    EXPECT_APPROX(Color(0.2f, 0.4f, 0.6f, 0.5f).darkened(0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_APPROX(Color(0.2f, 0.4f, 0.6f, 0.5f).inverted(), Color(0.8f, 0.6f, 0.4f, 0.5f));
    EXPECT_APPROX(Color::BLACK.lerp(Color::WHITE.with_alpha(0), 0.25f), Color(0.25f, 0.25f, 0.25f, 0.75f));
    EXPECT_NEAR(Color::WHITE.get_luminance(), 1.0f, 1e-6f);
    EXPECT_APPROX(Color(1, 0.5f, 0.25f) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0.25f, 0.5f));
    EXPECT_EQ(Color().to_string(), "(0, 0, 0, 1)");
    EXPECT_EQ(Color::from_rgba8(255, 0, 0), Color::RED);
}

}  // namespace
}  // namespace eng
