/*
 * Checks how receivers gather force from the generators in the same tree and announce it through
 * force_received. Every announcement goes into a list per receiver, and the tests compare its last
 * entry or its length; where the strength of one generator matters, they ask get_force_now
 * directly and so bypass the averaging. Full strength comes out as 10 throughout, and the curve
 * used runs straight down, so expected values follow from the distance as a share of the reach.
 */
#include "game/elements/neutral/wind/force_receiver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/neutral/wind/force_generator_omni_present.h"
#include "game/elements/neutral/wind/force_generator_spherical.h"
#include "game/elements/neutral/wind/force_generator_spherical_explosion.h"
#include "tests/support/log_capture.h"

namespace {

// A curve that falls from 1 at the generator to 0 at its reach.
std::shared_ptr<eng::Curve> falling_curve() {
    auto curve = std::make_shared<eng::Curve>();
    constexpr auto LINEAR = eng::Curve::TangentMode::Linear;
    // Linear tangents on both points keep the curve straight, so a distance of half the reach
    // yields 0.5 and a quarter yields 0.75.
    curve->add_point(eng::Vector2(0.0f, 1.0f), 0.0f, 0.0f, LINEAR, LINEAR);
    curve->add_point(eng::Vector2(1.0f, 0.0f), 0.0f, 0.0f, LINEAR, LINEAR);
    return curve;
}

struct WindTest : testing::Test {
    eng::SceneTree tree;
    // What each receiver announced, frame by frame.
    std::vector<std::vector<eng::Vector3>> heard;

    ForceReceiver* add_receiver(eng::Vector3 at, int every = 4) {
        auto* receiver = tree.get_root()->add_new<ForceReceiver>();
        receiver->process_every_n_frames = every;
        receiver->set_position(at);
        // The list has to exist before the listener is connected, since its index is worked out
        // from the size. The listener keeps that index and not a reference, because heard may move
        // its lists when another receiver is added.
        heard.emplace_back();
        receiver->force_received.connect(
            [this, slot = heard.size() - 1](eng::Vector3 force, double) { heard[slot].push_back(force); });
        return receiver;
    }
    // Generators read their settings when they become ready, so these are set before they enter the tree.
    ForceGenerator_Spherical* add_sphere(eng::Vector3 at, float max_distance = 4.0f,
                                         std::function<void(ForceGenerator_Spherical&)> setup = {}) {
        auto sphere = std::make_unique<ForceGenerator_Spherical>();
        sphere->set_position(at);
        sphere->max_distance = max_distance;
        sphere->curve = falling_curve();
        if (setup) setup(*sphere);
        return tree.get_root()->add_child(std::move(sphere));
    }
};

TEST_F(WindTest, WithoutGeneratorsZeroIsAnnouncedEveryFrameOrOnce) {
    add_receiver(eng::Vector3())->always_emit_even_if_zero = true;
    add_receiver(eng::Vector3())->always_emit_even_if_zero = false;
    tree.step_frames(6);
    // A receiver that always emits repeats zero in each of the six frames; the other says it once
    // and then keeps silent.
    EXPECT_EQ(heard[0], std::vector<eng::Vector3>(6, eng::Vector3()));
    EXPECT_EQ(heard[1], std::vector<eng::Vector3>(1, eng::Vector3()));
}

TEST_F(WindTest, GeneratorsOutOfReachStillCountInTheAverage) {
    add_sphere(eng::Vector3(0, 0, 0));
    // Both far generators have a reach of 4 and stand about 50 away. They add no force but still
    // raise the divisor to three.
    add_sphere(eng::Vector3(50, 0, 0));
    add_sphere(eng::Vector3(-50, 0, 0));
    add_receiver(eng::Vector3(2, 0, 0), 1);
    tree.step_frames(2);
    // Halfway out the near one pushes with half the full strength: 5 along +x, shared by three.
    EXPECT_NEAR(heard[0].back().x, 5.0f / 3.0f, 1e-3f);
}

TEST_F(WindTest, SphericalStrengthAtAndJustInsideItsReach) {
    struct Case {
        float distance;
        float far_share;
        float strength;
    };
    // At the reach itself the force is zero even with a far share, but just inside it that share
    // counts: 0.5 of 10 is 5. With no far share the curve decides alone, so a distance of 1 out of
    // 4 gives 0.75 of 10, or 7.5. At distance 0 there is no direction to push in, hence zero.
    for (const Case c : {Case{4.0f, 0.5f, 0.0f}, Case{3.999f, 0.5f, 5.0f}, Case{3.999f, 0.0f, 0.0f},
                         Case{0.0f, 0.0f, 0.0f}, Case{1.0f, 0.0f, 7.5f}}) {
        SCOPED_TRACE(c.distance);
        auto* sphere = add_sphere(eng::Vector3(), 4.0f, [&](ForceGenerator_Spherical& made) {
            made.force_far_max_percentage = c.far_share;
        });
        tree.step_frames(1);
        ForceReceiver* receiver = add_receiver(eng::Vector3(0, 0, c.distance));
        EXPECT_NEAR(sphere->get_force_now(*receiver).length(), c.strength, 0.01f);
        // Both nodes are removed and a frame is stepped, so the next case starts without them.
        sphere->queue_free();
        receiver->queue_free();
        tree.step_frames(1);
    }
}

TEST_F(WindTest, SphericalWithoutCurveOrReachIsReportedOnceAndPushesNothing) {
    auto* no_curve = add_sphere(eng::Vector3());
    // The curve is taken away after the generator has entered the tree, so its absence has to be
    // noticed when the force is asked for.
    no_curve->curve = nullptr;
    auto* no_reach = add_sphere(eng::Vector3(), 0.0f);
    ForceReceiver* receiver = add_receiver(eng::Vector3(0, 0, 1));
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(no_curve->get_force_now(*receiver), eng::Vector3());
        EXPECT_EQ(no_reach->get_force_now(*receiver), eng::Vector3());
    }
    // Six calls leave two reports, one for each generator.
    EXPECT_EQ(log.problems.size(), 2u);
}

TEST_F(WindTest, OmnipresentWindIsTheSameEverywhere) {
    auto wind = std::make_unique<ForceGenerator_OmniPresent>();
    wind->force_percentage = 0.5f;
    // The direction has a length of 2, yet the result is 0.5 of 10, or 5, along -z: only the
    // direction counts, not its length.
    wind->direction = eng::Vector3(0, 0, -2);
    tree.get_root()->add_child(std::move(wind));
    add_receiver(eng::Vector3(100, 3, -40), 1);
    add_receiver(eng::Vector3(), 1);
    tree.step_frames(1);
    EXPECT_EQ(heard[0].back(), eng::Vector3(0, 0, -5));
    EXPECT_EQ(heard[1].back(), eng::Vector3(0, 0, -5));
}

TEST_F(WindTest, ForceOfSquaredLengthExactlyOneHundredthIsAnnouncedAsZero) {
    ForceReceiver* receiver = add_receiver(eng::Vector3(), 1);
    // The squared length is 0.0036 + 0.0064 = 0.01, which is not yet enough to be announced. The
    // force is kept, though: with the next one it becomes (0.06, 0.09, 0), whose squared length of
    // 0.0117 passes the limit.
    receiver->apply_force(eng::Vector3(0.06f, 0.08f, 0.0f));
    tree.step_frames(1);
    EXPECT_EQ(heard[0].back(), eng::Vector3());
    receiver->apply_force(eng::Vector3(0.0f, 0.01f, 0.0f));
    tree.step_frames(1);
    EXPECT_NEAR(heard[0].back().y, 0.09f, 1e-6f) << "the weak force stayed and the next one added onto it";
}

TEST_F(WindTest, BlastFadesToHalfInAQuarterSecondAndEnds) {
    auto blast = std::make_unique<ForceGenerator_Spherical_Explosion>();
    blast->max_distance = 4.0f;
    blast->curve = falling_curve();
    auto* fading = tree.get_root()->add_child(std::move(blast));
    int ended = 0;
    fading->ended.connect([&] { ++ended; });
    ForceReceiver* receiver = add_receiver(eng::Vector3(0, 0, 2));
    tree.step_frames(15);
    // 15 frames are a quarter of a second. At half the reach the curve gives 5, and the fading
    // halves that to 2.5; the tolerance leaves room for a frame or so.
    EXPECT_NEAR(fading->get_force_now(*receiver).z, 2.5f, 0.2f);
    // 35 frames in all, about 0.58 s, are past the end of the blast, which must announce it once
    // and push no more.
    tree.step_frames(20);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(fading->get_force_now(*receiver), eng::Vector3());
}

TEST_F(WindTest, ConsecutiveReceiversGatherOnDifferentFrames) {
    add_receiver(eng::Vector3(1, 0, 0));
    add_receiver(eng::Vector3(1, 0, 0));
    // These frames pass before there is any wind, so both receivers have their zero announcements
    // behind them when it starts; reading back() further down needs a list that is not empty.
    tree.step_frames(4);
    auto* wind = tree.get_root()->add_new<ForceGenerator_OmniPresent>();
    wind->force_percentage = 1.0f;
    // -1 stands for not felt yet. Gathering every fourth frame means that four frames are enough
    // for both receivers to feel the wind.
    std::vector<int> first_felt(2, -1);
    for (int frame = 0; frame < 4; ++frame) {
        tree.step_frames(1);
        for (int r = 0; r < 2; ++r)
            if (first_felt[r] < 0 && !heard[r].back().is_zero_approx()) first_felt[r] = frame;
    }
    ASSERT_GE(first_felt[0], 0);
    ASSERT_GE(first_felt[1], 0);
    // Adding 4 before the remainder keeps the difference from going negative when the turn wraps:
    // frames 0 and 3 give (0 - 3 + 4) % 4 = 1, just as frames 2 and 1 do.
    EXPECT_EQ((first_felt[0] - first_felt[1] + 4) % 4, 1) << "the next index asks a frame earlier";
}

}  // namespace
