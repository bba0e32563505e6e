/*
 * Runs a one-second light tween in a scene tree and samples its colour, energy and log output at
 * half time, past the end and ten frames after that.
 */
#include "game/elements/vfx/lights/light_gradient_tween.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

using namespace eng;

TEST(LightGradientTween, ColourAndEnergyFollowTheRunAndStayAtItsEnd) {
    LogCapture log;
    SceneTree tree;
    auto made = std::make_unique<LightGradientTween>();
    made->gradientBegin = std::make_shared<Gradient>();
    made->gradientBegin->set_color(0, Color(0, 0, 0));
    made->gradientBegin->set_color(1, Color(1, 0.5f, 0));
    made->gradientBeginForce = std::make_shared<Curve>();
    // Both tangents are 2, the slope from (0, 0) to (1, 2), so the curve is a straight line and
    // half time gives energy 1.
    made->gradientBeginForce->add_point(Vector2(0, 0), 2, 2);
    made->gradientBeginForce->add_point(Vector2(1, 2), 2, 2);
    made->animationTime = 1.0;
    LightGradientTween* lamp = tree.get_root()->add_child(std::move(made));

    tree.step_frames(30);
    EXPECT_NEAR(lamp->get_tween_time(), 0.5f, 0.02f);
    EXPECT_NEAR(lamp->get_color().r, 0.5f, 0.03f);
    EXPECT_NEAR(lamp->get_color().g, 0.25f, 0.03f);
    EXPECT_NEAR(lamp->get_energy(), 1.0f, 0.05f);
    tree.step_frames(40);
    EXPECT_TRUE(lamp->get_color().is_equal_approx(Color(1, 0.5f, 0)));
    EXPECT_NEAR(lamp->get_energy(), 2.0f, 1e-4f);
    // By now 70 frames have passed of a 60-frame run. Ten more must add no line, so a finished
    // tween has to stop logging.
    const std::size_t lines = log.lines.size();
    EXPECT_EQ(log.lines.back().rfind("tweenTime is 1, point is ", 0), 0u) << log.lines.back();
    EXPECT_NE(log.lines.back().find(" (from 2)"), std::string::npos);
    tree.step_frames(10);
    EXPECT_EQ(log.lines.size(), lines);
    EXPECT_TRUE(log.problems.empty());
}
