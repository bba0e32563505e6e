#include "engine/anim/curve.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Curve, SamplesCubicallyBetweenPointsAndHoldsTheEnds) {
    Curve curve;
    curve.add_point(Vector2(1, 2));  // flat at both ends: an S between the points
    curve.add_point(Vector2(0, 0));
    curve.add_point(Vector2(2, 0), 0, 0, Curve::TangentMode::Linear, Curve::TangentMode::Linear);
    struct Case {
        float x;
        float expected;
    };
    const Case cases[] = {{-1, 0}, {0, 0}, {0.5f, 1}, {1, 2}, {3, 0}};
    for (const Case& c : cases) EXPECT_NEAR(curve.sample(c.x), c.expected, 1e-5) << c.x;
    // Towards a point with a linear left side the curve leaves at the flat slope and arrives along the chord.
    EXPECT_GT(curve.sample(1.9f), 0.0f);
    EXPECT_LT(curve.sample(1.9f), 0.4f);
}

TEST(Curve, BakedSamplesFollowTheCurveAndAnEmptyCurveIsZero) {
    Curve curve;
    EXPECT_EQ(curve.sample(0.5f), 0.0f);
    EXPECT_EQ(curve.sample_baked(0.5f), 0.0f);
    curve.add_point(Vector2(0, 0), 0, 3);
    curve.add_point(Vector2(1, 1), 0, 0);
    for (float x = -0.5f; x <= 1.5f; x += 0.05f)
        EXPECT_NEAR(curve.sample_baked(x), curve.sample(x), 2e-3) << x;
    curve.set_point_value(1, 5);
    EXPECT_NEAR(curve.sample_baked(1), 5.0f, 1e-6);
}
