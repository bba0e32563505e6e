/*
 * Checks the point that circle_point gives for an angle in radians and a circle normal, and what a
 * zero normal does.
 */
#include "game/elements/enemy/bosses/goleiro/bossGoleiro/boss_goleiro_hand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/log_capture.h"

namespace {

TEST(Boss_Goleiro_Hand, TheTargetCirclesAboutTheNormalAndAZeroNormalFallsBackOnce) {
    struct Case {
        eng::Vector3 normal;
        float c;
        eng::Vector3 point;
    };
    const float s = std::sin(1.0f);
    const float k = std::cos(1.0f);
    // A normal of length 2 still gives a point one unit out, so the normal's length does not scale
    // the circle.
    for (const Case& t : {Case{{0, 0, 1}, 1.0f, {s, -k, 0}}, Case{{0, 1, 0}, 1.0f, {s, 0, k}},
                          Case{{0, 0, 2}, 0.0f, {0, -1, 0}}}) {
        Boss_Goleiro_Hand hand;
        hand.circle_normal = t.normal;
        const eng::Vector3 at = hand.circle_point(t.c);
        EXPECT_NEAR(at.distance_to(t.point), 0.0f, 1e-5f) << t.normal;
    }
    LogCapture log;
    Boss_Goleiro_Hand hand;
    hand.circle_normal = eng::Vector3();
    EXPECT_NEAR(hand.circle_point(1.0f).distance_to(eng::Vector3(s, -k, 0)), 0.0f, 1e-5f);
    // Asking again with the same zero normal must not add a second problem to the log.
    hand.circle_point(2.0f);
    EXPECT_EQ(log.problems.size(), 1u);
}

}  // namespace
