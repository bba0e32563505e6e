/*
 * Computes eased progress for the shapes that ease_value does not answer inline. ease_shaped picks
 * an end or splits the time into two halves, then ease_in or ease_out evaluates the shape. Bounce
 * and spring are written as out curves and mirrored for in; the other shapes are written as in
 * curves and mirrored for out.
 */
#include "engine/math/easing.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr double kPi = std::numbers::pi;
// Overshoot of the back curves: about 10 % past the end.
constexpr double kBackOvershoot = 1.70158;
// Period of the elastic oscillation, in units of the duration.
constexpr double kElasticPeriod = 0.3;

// Four parabolas of equal curvature, shifted so that neighbours meet at 1: at t = 1 / 2.75 the
// first gives 7.5625 / 7.5625 = 1 and the second 0.25 + 0.75 = 1.
double bounce_out(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double spring_out(double t) {
    return (std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
}

// The "in" shape of each transition; the "out" shape mirrors it unless a closed form reads better.
double ease_in(Trans trans, double t) {
    switch (trans) {
        case Trans::Linear:
            return t;
        case Trans::Sine:
            return 1 - std::cos(t * kPi / 2);
        case Trans::Quint:
            return t * t * t * t * t;
        case Trans::Quart:
            return t * t * t * t;
        case Trans::Quad:
            return t * t;
        case Trans::Expo:
            // Without the test for 0 the curve would start at 2^-10, about 0.001.
            return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
        case Trans::Elastic: {
            if (t == 0 || t == 1) return t;
            // A quarter period of phase puts the sine at -1 as t reaches 1, so the curve arrives
            // at 1.
            const double s = kElasticPeriod / 4;
            return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / kElasticPeriod);
        }
        case Trans::Cubic:
            return t * t * t;
        case Trans::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Trans::Bounce:
            return 1 - bounce_out(1 - t);
        case Trans::Back:
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Trans::Spring:
            return 1 - spring_out(1 - t);
    }
    return t;
}

double ease_out(Trans trans, double t) {
    switch (trans) {
        case Trans::Bounce:
            return bounce_out(t);
        case Trans::Spring:
            return spring_out(t);
        default:
            return 1 - ease_in(trans, 1 - t);
    }
}

}  // namespace

double detail::ease_shaped(Trans trans, Ease ease, double t) {
    switch (ease) {
        case Ease::In:
            return ease_in(trans, t);
        case Ease::Out:
            return ease_out(trans, t);
        case Ease::InOut:
            // Each half runs a whole shape at double speed and half height: Quad at t = 0.25 gives
            // 0.5 * 0.5 / 2 = 0.125.
            return t < 0.5 ? ease_in(trans, 2 * t) / 2 : 0.5 + ease_out(trans, 2 * t - 1) / 2;
        case Ease::OutIn:
            return t < 0.5 ? ease_out(trans, 2 * t) / 2 : 0.5 + ease_in(trans, 2 * t - 1) / 2;
    }
    return t;
}

}  // namespace eng
