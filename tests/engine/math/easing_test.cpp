/*
 * Compares ease_value with independently written formulas for each listed transition. kShapes
 * holds an "in" and an "out" formula per transition, and the first test builds the two combined
 * eases from them, so those need no formulas of their own. The second test checks the end points
 * for the same table, and the last one pins a few values that can be worked out by hand. A
 * transition is covered by the two table tests only when it has an entry in kShapes.
 */
#include "engine/math/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace eng;

namespace {

// Doubles are used throughout because the tolerances go down to 1e-12, far below what float can
// resolve near 1.
constexpr double kPi = std::numbers::pi;

// The closed forms, written the way the easing literature states each "out" and "in-out" shape directly.
struct Shape {
    // Both formulas expect t from 0 to 1. Some of them, such as the square roots of Circ and the
    // fractional power in spring, give NaN for part of the range outside it.
    Trans trans;
    std::function<double(double)> in;
    std::function<double(double)> out;
};

double bounce(double t) {
    // 7.5625 is 2.75 squared, so this arc reaches exactly 1 at t = 1 / 2.75. The later arcs also
    // start at 1 there: the second begins 0.5 / 2.75 from its lowest point, giving 0.25 + 0.75 =
    // 1.
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

double spring(double t) {
    // At t = 0 both the sine and t are zero. At t = 1 the power term vanishes and the last factor
    // is 1, so the curve ends exactly on 1.
    return (std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
}

const Shape kShapes[] = {
    {Trans::Linear, [](double t) { return t; }, [](double t) { return t; }},
    {Trans::Sine, [](double t) { return 1 - std::cos(t * kPi / 2); },
     [](double t) { return std::sin(t * kPi / 2); }},
    {Trans::Quint, [](double t) { return std::pow(t, 5); }, [](double t) { return std::pow(t - 1, 5) + 1; }},
    {Trans::Quart, [](double t) { return std::pow(t, 4); }, [](double t) { return 1 - std::pow(t - 1, 4); }},
    {Trans::Quad, [](double t) { return t * t; }, [](double t) { return -t * (t - 2); }},
    {Trans::Expo, [](double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); },
     [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {Trans::Elastic,
     [](double t) {
         // The ends are returned directly because the decaying sine misses zero at t = 0, where it
         // gives about -0.0005, far outside the tolerance.
         if (t == 0 || t == 1) return t;
         return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - 0.075) * 2 * kPi / 0.3);
     },
     [](double t) {
         // At t = 1 the sine term is still about 0.0005 in size, so the end point needs the same
         // special case.
         if (t == 0 || t == 1) return t;
         return std::pow(2, -10 * t) * std::sin((t - 0.075) * 2 * kPi / 0.3) + 1;
     }},
    {Trans::Cubic, [](double t) { return t * t * t; }, [](double t) { return std::pow(t - 1, 3) + 1; }},
    {Trans::Circ, [](double t) { return 1 - std::sqrt(1 - t * t); },
     [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {Trans::Bounce, [](double t) { return 1 - bounce(1 - t); }, bounce},
    {Trans::Back, [](double t) { return t * t * (2.70158 * t - 1.70158); },
     [](double t) { return (t - 1) * (t - 1) * (2.70158 * (t - 1) + 1.70158) + 1; }},
    {Trans::Spring, [](double t) { return 1 - spring(1 - t); }, spring},
};

}  // namespace

TEST(Easing, EveryTransitionAndEaseMatchesItsClosedForm) {
    const double points[] = {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.8, 0.95, 1.0};
    for (const Shape& s : kShapes) {
        for (double t : points) {
            SCOPED_TRACE(testing::Message() << "trans " << int(s.trans) << " at " << t);
            EXPECT_NEAR(ease_value(s.trans, Ease::In, t), s.in(t), 1e-9);
            EXPECT_NEAR(ease_value(s.trans, Ease::Out, t), s.out(t), 1e-9);
            // Each half runs a full curve at half height. For Cubic at t = 0.25 this is in(0.5) /
            // 2 = 0.125 / 2 = 0.0625. At t = 0.5 the second branch is taken and starts from out(0)
            // = 0, giving 0.5.
            const double in_out = t < 0.5 ? s.in(2 * t) / 2 : 0.5 + s.out(2 * t - 1) / 2;
            const double out_in = t < 0.5 ? s.out(2 * t) / 2 : 0.5 + s.in(2 * t - 1) / 2;
            EXPECT_NEAR(ease_value(s.trans, Ease::InOut, t), in_out, 1e-9);
            EXPECT_NEAR(ease_value(s.trans, Ease::OutIn, t), out_in, 1e-9);
        }
    }
}

TEST(Easing, EveryShapeStartsAtZeroAndEndsAtOne) {
    for (const Shape& s : kShapes) {
        // The combined eases are included because their ends come from different halves: InOut
        // starts with the "in" curve and finishes with "out", and OutIn does the reverse.
        for (Ease e : {Ease::In, Ease::Out, Ease::InOut, Ease::OutIn}) {
            EXPECT_NEAR(ease_value(s.trans, e, 0.0), 0.0, 1e-9) << int(s.trans) << " " << int(e);
            EXPECT_NEAR(ease_value(s.trans, e, 1.0), 1.0, 1e-9) << int(s.trans) << " " << int(e);
        }
    }
}

TEST(Easing, KnownValuesOfTheCommonShapes) {
    EXPECT_NEAR(ease_value(Trans::Quad, Ease::In, 0.5), 0.25, 1e-12);
    EXPECT_NEAR(ease_value(Trans::Quad, Ease::Out, 0.5), 0.75, 1e-12);
    EXPECT_NEAR(ease_value(Trans::Sine, Ease::InOut, 0.5), 0.5, 1e-12);
    EXPECT_NEAR(ease_value(Trans::Cubic, Ease::InOut, 0.25), 0.0625, 1e-12);
    // Back overshoots below zero at the start of "in".
    EXPECT_LT(ease_value(Trans::Back, Ease::In, 0.2), 0.0);
    // The overshoot at the end of "out" mirrors the one above: "in" gives about -0.046 at 0.2, and
    // "out" gives about 1.046 at 0.8.
    EXPECT_GT(ease_value(Trans::Back, Ease::Out, 0.8), 1.0);
}
