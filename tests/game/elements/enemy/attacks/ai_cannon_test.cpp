/*
 * Runs a cannon through its schedules frame by frame and compares when, from where and in which
 * direction it shoots. The fixture keeps its own clock: run advances it together with the world,
 * and the shot signal stamps each shot with it. The expected times follow from a first shot at
 * 0.75 s and pause units of 1.65 s.
 */
#include "game/elements/enemy/attacks/ai_cannon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/math_funcs.h"
#include "tests/game/elements/enemy/road_world.h"
#include "tests/support/log_capture.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
const eng::Vector3 OFF_SCREEN(500.0f, 0.0f, 0.0f);

struct CannonTest : testing::Test, RoadWorld {
    AI_Cannon* cannon = nullptr;
    std::vector<double> shot_times;
    double now = 0.0;

    AI_Cannon* make(std::vector<int> schedule, eng::Vector3 at = {}) {
        cannon = place<AI_Cannon>(AI_Cannon::SCENE_PATH, at);
        cannon->shoot_delay_interval = std::move(schedule);
        // The handler writes into the fixture, so shots of successive cannons land in one list;
        // the timing test clears it before each case.
        cannon->shot.connect([this] { shot_times.push_back(now); });
        return cannon;
    }
    void run(double seconds) {
        // Adding a half rounds to the nearest whole frame; a quotient such as 44.999 would
        // otherwise lose a frame in the cast to int.
        for (int i = 0; i < int(seconds / FRAME + 0.5); ++i) {
            // The clock moves first, so a shot is stamped with the end of the frame in which it
            // leaves.
            now += FRAME;
            step_seconds(FRAME);
        }
    }
};

struct TimingCase {
    const char* name;
    std::vector<int> schedule;
    bool starts_off_screen;         // brought on screen after 3 s
    bool disabled_for_ten_seconds;  // on screen all along
    double run_for;
    std::vector<double> expected;  // when each shot leaves
    int errors;
};

TEST_F(CannonTest, ScheduleTimings) {
    // With {0, 0, 3} two shots leave at 0.75 and the next pair 3 * 1.65 = 4.95 s later, at 5.70.
    // With {0, 1} the disabled cannon misses shots at 0.75, 2.40, 4.05, 5.70, 7.35 and 9.00; all
    // six leave at 10 s, and the seventh keeps its time of 10.65.
    const std::vector<TimingCase> cases{
        {"two shots, then three pause units", {0, 0, 3}, false, false, 6.0, {0.75, 0.75, 5.70, 5.70}, 0},
        {"off screen time does not count", {0, 1}, true, false, 5.6, {3.75, 5.40}, 0},
        {"disabled shots leave together", {0, 1}, false, true, 10.8, {10, 10, 10, 10, 10, 10, 10.65}, 0},
        {"empty schedule", {}, false, false, 3.0, {}, 1},
        {"schedule without time", {0, -1}, false, false, 3.0, {}, 1},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        shot_times.clear();
        now = 0.0;
        make(c.schedule, c.starts_off_screen ? OFF_SCREEN : eng::Vector3());
        cannon->disabled = c.disabled_for_ten_seconds;
        if (c.starts_off_screen) {
            run(3.0);
            cannon->set_position(eng::Vector3());
        }
        if (c.disabled_for_ten_seconds) {
            run(10.0);
            cannon->disabled = false;
        }
        // Runs just the remainder, since a case may have used 3 or 10 s already.
        run(c.run_for - now);
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(shot_times.size(), c.expected.size());
        for (std::size_t i = 0; i < shot_times.size(); ++i)
            EXPECT_NEAR(shot_times[i], c.expected[i], 2.5 * FRAME) << "shot " << i;
        EXPECT_EQ(int(log.problems.size()), c.errors);
        cannon->queue_free();
        step(1);
    }
}

TEST_F(CannonTest, SavedCycleShootsFromTheMuzzleWhereTheCycleBegan) {
    make({-1, 0, 1});
    cannon->save_position_in_interval_beginning = true;
    int begins = 0;
    int emits = 0;
    cannon->interval_begin.connect([&] { ++begins; });
    // The cannon moves away between the cycle's start and its shot.
    cannon->interval_emmiter.connect([&] {
        ++emits;
        cannon->set_position(cannon->get_position() + eng::Vector3(1, 0, 0));
    });
    std::vector<eng::Vector3> from;
    cannon->shot_projectile.connect([&](eng::Node3D* shot) { from.push_back(shot->get_global_position()); });
    // Long enough for the shots of two cycles, at 0.75 and 2.40 s, with a tenth of a second to
    // spare.
    run(0.75 + 1.65 + 0.1);
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(emits, 2);
    ASSERT_EQ(from.size(), 2u);
    const float muzzle_z = cannon->get_instantiate_place()->get_position().z;
    // Each emission moves the cannon one unit along x before the shot leaves. The first shot still
    // starts at 0, where its cycle began, and the second at 1, where the first move had left the
    // cannon.
    EXPECT_NEAR(from[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(from[1].x, 1.0f, 1e-4f);
    EXPECT_NEAR(from[1].z, muzzle_z, 1e-4f);
}

TEST_F(CannonTest, FingerBehindTurnsTheCannonToTheEdgeOfItsCone) {
    make({0, 1});
    cannon->lookAtPlayer = true;
    step(1);
    // Up the screen, straight behind the cone's centre (+Z looks down the screen).
    press(0, eng::Vector3(0.3f, 0.0f, -3.0f));
    run(0.2);
    const eng::Vector3 front = -cannon->get_global_basis().get_column(2);
    // The absolute value accepts either edge of the cone; what matters is that the turn stops a
    // quarter circle from straight up the screen.
    EXPECT_NEAR(eng::rad_to_deg(std::abs(eng::Vector3(0, 0, -1).signed_angle_to(front, eng::Vector3::UP))),
                90.0f, 0.5f);
    // A finger in the cone is faced: the cannon's +Z points at it.
    drag(0, eng::Vector3(2.0f, 0.0f, 2.0f));
    run(0.2);
    const eng::Vector3 plus_z = cannon->get_global_basis().get_column(2).normalized();
    // A dot product of at least 0.98 allows roughly 11 degrees between the cannon's +Z and the
    // direction to the finger.
    EXPECT_NEAR(plus_z.dot(eng::Vector3(1, 0, 1).normalized()), 1.0f, 0.02f);
}

}  // namespace
