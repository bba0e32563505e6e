/*
 * Pins down the scalar helpers at the inputs where such functions usually differ: negative
 * operands, exact halves, empty ranges and the ends of intervals. Most tests feed literal cases to
 * one helper or a small family and compare with hand-worked values. The rounding test is
 * different, as it uses std::round as its reference and compares bit patterns over a wide sample
 * of floats.
 */
#include "engine/math/math_funcs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {
namespace {

TEST(MathFuncs, PosmodTakesTheDivisorsSign) {
    struct Case {
        int64_t value, divisor, expected;
    };
    // The % operator gives -1 for -1 % 3, and adding the divisor turns that into 2. An exact
    // multiple such as -3 must stay 0 and not be shifted up to 3.
    const Case cases[] = {{7, 3, 1}, {-1, 3, 2}, {-3, 3, 0}, {1, -3, -2}, {-7, -3, -1}, {0, 5, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(posmod(c.value, c.divisor), c.expected) << c.value << " posmod " << c.divisor;
    }
}

TEST(MathFuncs, FloatRemaindersFollowDivisorOrDividend) {
    struct Case {
        float value, divisor, posmod, trunc;
    };
    // The two remainders differ when the signs differ: -0.5 over 2 is 1.5 when it follows the
    // divisor and -0.5 when it follows the dividend. EXPECT_FLOAT_EQ treats 0 and -0 as equal, so
    // the last row checks the value and not the sign.
    const Case cases[] = {
        {5.5f, 2.0f, 1.5f, 1.5f},     {-0.5f, 2.0f, 1.5f, -0.5f}, {0.5f, -2.0f, -1.5f, 0.5f},
        {-5.5f, -2.0f, -1.5f, -1.5f}, {-4.0f, 2.0f, 0.0f, -0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(fposmod(c.value, c.divisor), c.posmod) << c.value << " fposmod " << c.divisor;
        EXPECT_FLOAT_EQ(fmod_trunc(c.value, c.divisor), c.trunc) << c.value << " fmod_trunc " << c.divisor;
    }
}

TEST(MathFuncs, FposmodNeverReturnsTheDivisorItself) {
    // Adding 1 to -1e-9 rounds to exactly 1.0f, because floats just below 1 are about 6e-8 apart.
    // A plain "add the divisor" step would therefore leave the half-open range.
    const float tiny_negative = -1e-9f;
    const float r = fposmod(tiny_negative, 1.0f);
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 1.0f);
}

TEST(MathFuncs, PingpongFoldsIntoATriangleWave) {
    struct Case {
        float value, length, expected;
    };
    // The wave repeats after twice the length: 5 over length 2 is 1 past a period of 4, and 1.1
    // over length 1 folds back to 0.9. Length 0 must give 0.
    const Case cases[] = {{0.0f, 1.0f, 0.0f},  {0.25f, 1.0f, 0.25f}, {1.1f, 1.0f, 0.9f}, {2.0f, 1.0f, 0.0f},
                          {-0.3f, 1.0f, 0.3f}, {5.0f, 2.0f, 1.0f},   {3.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(pingpong(c.value, c.length), c.expected, 1e-6f) << c.value << " over " << c.length;
    }
}

TEST(MathFuncs, RoundHalfAwayFromZeroAndSnapped) {
    EXPECT_EQ(round_half_away(2.5f), 3.0f);
    EXPECT_EQ(round_half_away(-2.5f), -3.0f);
    EXPECT_EQ(round_half_away(0.5f), 1.0f);
    // Float equality cannot tell -0 from 0, so the sign of this zero is really checked by the
    // bitwise test below.
    EXPECT_EQ(round_half_away(-0.4f), -0.0f);
    // 7.3 / 2.5 = 2.92 rounds to 3 steps, giving 7.5. A step of zero, two lines down, returns the
    // value unchanged.
    EXPECT_FLOAT_EQ(snapped(7.3f, 2.5f), 7.5f);
    EXPECT_FLOAT_EQ(snapped(-1.2f, 0.5f), -1.0f);
    EXPECT_FLOAT_EQ(snapped(1.234f, 0.0f), 1.234f);
}

// Layout places edges with it, so it must give std::round's value exactly, sign of zero included.
TEST(MathFuncs, RoundHalfAwayMatchesTheLibraryBitForBit) {
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    // Adding 0.5 to 0.49999997f rounds up to 1, so a simple floor(f + 0.5) would return 1 instead
    // of 0. 8388607.5 is the largest float with a fraction, and 2147483648 no longer fits a signed
    // 32-bit integer.
    const float edges[] = {0.49999997f,
                           -0.49999997f,
                           0.5f,
                           1.5f,
                           -1.5f,
                           8388607.5f,
                           -8388607.5f,
                           8388608.0f,
                           1e30f,
                           -0.0f,
                           0.0f,
                           1e-45f,
                           -1e-45f,
                           2147483648.0f,
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    for (float f : edges) EXPECT_EQ(bits(round_half_away(f)), bits(std::round(f))) << f;
    // A stride through every bit pattern, NaNs aside, reaches all exponents and both signs.
    for (std::uint64_t b = 0; b < (1ull << 32); b += 40503) {
        const float f = std::bit_cast<float>(std::uint32_t(b));
        if (std::isnan(f)) {
            // A NaN has many bit patterns, so it is enough that the result is also a NaN.
            EXPECT_TRUE(std::isnan(round_half_away(f)));
            continue;
        }
        // Stopping at the first mismatch keeps a broken rounding function from printing up to a
        // hundred thousand failures.
        ASSERT_EQ(bits(round_half_away(f)), bits(std::round(f))) << f;
    }
}

TEST(MathFuncs, WrapStaysInsideTheHalfOpenRange) {
    EXPECT_FLOAT_EQ(wrapf(370.0f, 0.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(wrapf(-10.0f, 0.0f, 360.0f), 350.0f);
    EXPECT_FLOAT_EQ(wrapf(360.0f, 0.0f, 360.0f), 0.0f);
    // An empty range returns its lower bound, where a remainder by zero width would have no usable
    // value.
    EXPECT_FLOAT_EQ(wrapf(5.0f, 2.0f, 2.0f), 2.0f);
    EXPECT_EQ(wrapi(5, 0, 5), 0);
    EXPECT_EQ(wrapi(-1, 0, 5), 4);
    // With the range -5 to 5, -6 lies one below the start and re-enters at the top: -5 + 9 = 4.
    EXPECT_EQ(wrapi(-6, -5, 5), 4);
    EXPECT_EQ(wrapi(3, 7, 7), 7);
}

TEST(MathFuncs, InterpolationHelpers) {
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(inverse_lerp(2.0f, 4.0f, 3.5f), 0.75f);
    EXPECT_FLOAT_EQ(remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(smoothstep(0.35f, 1.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(smoothstep(0.0f, 2.0f, 1.0f), 0.5f);
    // The value comes last, after the two edges. Here it is a quarter of the way, so the curve
    // gives 0.25 * 0.25 * (3 - 0.5) = 0.15625.
    EXPECT_FLOAT_EQ(smoothstep(0.0f, 2.0f, 0.5f), 0.15625f);
    EXPECT_FLOAT_EQ(smoothstep(0.0f, 2.0f, 3.0f), 1.0f);
    // Equal edges turn the curve into a hard step, without dividing by their zero distance.
    EXPECT_FLOAT_EQ(smoothstep(1.0f, 1.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(smoothstep(1.0f, 1.0f, 1.5f), 1.0f);
    EXPECT_FLOAT_EQ(move_toward(1.0f, 2.0f, 0.25f), 1.25f);
    EXPECT_FLOAT_EQ(move_toward(1.0f, -2.0f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(move_toward(1.0f, 1.1f, 0.5f), 1.1f);
}

TEST(MathFuncs, AnglesTakeTheShortTurn) {
    EXPECT_NEAR(angle_difference(deg_to_rad(350.0f), deg_to_rad(10.0f)), deg_to_rad(20.0f), 1e-5f);
    EXPECT_NEAR(angle_difference(deg_to_rad(10.0f), deg_to_rad(350.0f)), deg_to_rad(-20.0f), 1e-5f);
    // The short way from 170 to -170 degrees is 20 degrees through 180; blending the raw numbers
    // would give 0.
    EXPECT_NEAR(lerp_angle(deg_to_rad(170.0f), deg_to_rad(-170.0f), 0.5f), deg_to_rad(180.0f), 1e-5f);
    EXPECT_NEAR(rad_to_deg(PI), 180.0f, 1e-4f);
}

TEST(MathFuncs, ApproximateEqualityIsRelativeWithAFloor) {
    EXPECT_TRUE(is_equal_approx(1.0f, 1.000005f));
    EXPECT_FALSE(is_equal_approx(1.0f, 1.0001f));
    // The allowed difference grows with the operands, so 0.5 is accepted at 100000 although 0.0001
    // is refused at 1.
    EXPECT_TRUE(is_equal_approx(100000.0f, 100000.5f));
    EXPECT_FALSE(is_equal_approx(0.0f, 0.0001f));
    EXPECT_TRUE(is_zero_approx(-0.000001f));
    EXPECT_FALSE(is_zero_approx(0.0001f));
    EXPECT_EQ(sign(-3.0f), -1.0f);
    EXPECT_EQ(sign(0.0f), 0.0f);
    EXPECT_EQ(sign(7), 1);
    EXPECT_FLOAT_EQ(clampf(5.0f, 0.0f, 1.0f), 1.0f);
}

}  // namespace
}  // namespace eng
