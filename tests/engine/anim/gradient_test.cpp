/*
 * Checks a gradient's colours at, between and beyond its points, first with linear blending and
 * then with constant steps.
 */
#include "engine/anim/gradient.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Gradient, SamplesBetweenPointsAndHoldsTheEnds) {
    Gradient gradient;
    EXPECT_EQ(gradient.sample(0.5f), Color(0.5f, 0.5f, 0.5f));
    // The two default points stay, so this becomes the middle one of three, and offset 0.25 is
    // halfway from black to red.
    gradient.add_point(0.5f, Color(1, 0, 0));
    struct Case {
        float offset;
        Color expected;
    };
    const Case cases[] = {{-1, Color(0, 0, 0)},
                          {0.25f, Color(0.5f, 0, 0)},
                          {0.5f, Color(1, 0, 0)},
                          {0.75f, Color(1, 0.5f, 0.5f)},
                          {2, Color(1, 1, 1)}};
    for (const Case& c : cases) EXPECT_EQ(gradient.sample(c.offset), c.expected) << c.offset;
    gradient.set_interpolation_mode(Gradient::InterpolationMode::Constant);
    EXPECT_EQ(gradient.sample(0.75f), Color(1, 0, 0));
    EXPECT_EQ(gradient.get_point_count(), 3);
    EXPECT_EQ(gradient.get_offset(1), 0.5f);
}
