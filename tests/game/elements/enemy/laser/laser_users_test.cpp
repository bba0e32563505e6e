// The laser users share the "Laser" token: the brawny and the laser roboto, alone and together.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/math_funcs.h"
#include "game/elements/enemy/attacks/enemy_laser_area.h"
#include "game/elements/enemy/brawny/ai_brawny.h"
#include "game/elements/enemy/laser/enemy_laser_roboto.h"
#include "game/elements/enemy/laser/graphic_laser_roboto.h"
#include "game/systems/tokenizer/tokenizer.h"
#include "tests/game/elements/enemy/road_world.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Tokens are held in static state that outlives a test, so the destructor frees them. Otherwise a
// laser held at the end of one test could keep the users of the next from firing.
struct LaserUsersTest : testing::Test, RoadWorld {
    ~LaserUsersTest() override { Tokenizer::free_all_tokens(); }

    AI_Brawny* brawny(eng::Vector3 at) { return place<AI_Brawny>(AI_Brawny::SCENE_PATH, at); }
    Enemy_LaserRoboto* roboto(eng::Vector3 at, float walk = 0.0f) {
        auto* made = place<Enemy_LaserRoboto>(Enemy_LaserRoboto::SCENE_PATH, at);
        made->distanceMax = walk;
        return made;
    }
};

TEST_F(LaserUsersTest, NeverTwoFireTogether) {
    using Holder = std::function<bool()>;
    struct Case {
        const char* name;
        int brawnies;
        int robotos;
    };
    for (const Case c :
         {Case{"two brawnies", 2, 0}, Case{"two laser robotos", 0, 2}, Case{"one of each", 1, 1}}) {
        SCOPED_TRACE(c.name);
        std::vector<Holder> holders;
        std::vector<eng::Node*> made;
        for (int i = 0; i < c.brawnies; ++i) {
            // Brawnies fill x = -2.5 first and robotos x = 2.5 first, so in the mixed case the two
            // users stand on opposite sides.
            AI_Brawny* one = brawny(eng::Vector3(-2.5f + 5.0f * float(i), 0, -2));
            // The pointer is captured by value because the holder is called long after this loop's
            // variable is gone.
            holders.push_back([one] { return one->is_holding_laser(); });
            made.push_back(one);
        }
        for (int i = 0; i < c.robotos; ++i) {
            Enemy_LaserRoboto* one = roboto(eng::Vector3(2.5f - 5.0f * float(i), 0, -3));
            holders.push_back([one] { return one->is_holding_laser(); });
            made.push_back(one);
        }
        // Remembers who has held the laser at some time. Without it the test would also pass if
        // one user kept the token for good, or if nobody fired.
        std::vector<bool> fired(holders.size(), false);
        for (double t = 0.0; t < 20.0; t += FRAME) {
            // Time moves one frame per check, so an overlap as short as a single frame is caught.
            step_seconds(FRAME);
            int holding = 0;
            for (std::size_t i = 0; i < holders.size(); ++i) {
                const bool holds = holders[i]();
                holding += holds;
                fired[i] = fired[i] || holds;
            }
            ASSERT_LE(holding, 1) << "at " << t;
        }
        for (std::size_t i = 0; i < fired.size(); ++i) EXPECT_TRUE(fired[i]) << "user " << i;
        // The next case competes for the same token, so these users have to go first. Deletion is
        // deferred, and the two steps let it run.
        for (eng::Node* node : made) node->queue_free();
        step(2);
    }
}

TEST_F(LaserUsersTest, RobotoSweepsAcrossItsAngleEitherWay) {
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted);
        Enemy_LaserRoboto* one = roboto(eng::Vector3(0, 0, -3));
        // An angle of 90 is centred on the forward direction, so the sweep runs between -45 and 45
        // degrees.
        one->angleMax = 90.0f;
        one->inverted_direction = inverted;
        float low = 0.0f;
        float high = 0.0f;
        float first_side = 0.0f;  // x of the beam's direction when it starts firing
        bool firing = false;
        for (double t = 0.0; t < 6.0; t += FRAME) {
            step_seconds(FRAME);
            low = std::min(low, one->get_sweep_angle());
            high = std::max(high, one->get_sweep_angle());
            // The side is read once, when the beam is active, the token is held and the angle is
            // past 40 degrees. Near the middle x would be close to 0 and say little, and a later
            // reading would show the side where the sweep ends.
            if (!firing && one->get_laser()->is_active() && one->is_holding_laser() && first_side == 0.0f &&
                std::abs(one->get_sweep_angle()) > eng::deg_to_rad(40.0f)) {
                // Turns the forward direction, -z, by the neck's rotation. The sign of x then
                // tells the side: positive for the plain sweep, negative for the inverted one.
                first_side = one->get_graphic()->get_neck_rotation().xform(eng::Vector3(0, 0, -1)).x;
                firing = true;
            }
        }
        EXPECT_NEAR(eng::rad_to_deg(low), -45.0f, 0.5f);
        EXPECT_NEAR(eng::rad_to_deg(high), 45.0f, 0.5f);
        EXPECT_EQ(first_side > 0.0f, !inverted) << "the mirrored sweep starts on the other side";
        one->queue_free();
        // The second direction needs the token that the first roboto used.
        Tokenizer::free_all_tokens();
        step(2);
    }
}

TEST_F(LaserUsersTest, BrawnyWaitsHiddenAboveItsPlaceUntilItComesOnScreen) {
    // At x = 400 the brawny is off screen. Its root stays at its place while the Body child waits
    // 30 units above, so moving the root into view is what starts the fall.
    AI_Brawny* one = brawny(eng::Vector3(400, 0, 0));
    int landed = 0;
    one->fall_finished.connect([&] { ++landed; });
    step_seconds(2.0);
    const auto* body = one->get_node<eng::Node3D>("Body");
    EXPECT_FALSE(body->is_visible());
    EXPECT_NEAR(body->get_position().y, 30.0f, 1e-4f);
    one->set_position(eng::Vector3(0, 0, -2));
    step_seconds(1.0);
    EXPECT_TRUE(body->is_visible());
    EXPECT_NEAR(body->get_position().y, 0.0f, 1e-3f);
    EXPECT_EQ(landed, 1);
}

TEST_F(LaserUsersTest, RobotoLeavingTheScreenInItsFirstSecondStays) {
    const eng::Weak<Enemy_LaserRoboto> early = roboto(eng::Vector3(0, 0, -3));
    step_seconds(0.3);
    // It leaves at 0.3 s and is still there at 0.6 s, since both fall in its first second. The
    // second exit comes at about 1.6 s and removes it within 0.1 s.
    early.get()->set_position(eng::Vector3(400, 0, 0));
    step_seconds(0.3);
    EXPECT_TRUE(early.get());
    early.get()->set_position(eng::Vector3(0, 0, -3));
    step_seconds(1.0);
    early.get()->set_position(eng::Vector3(400, 0, 0));
    step_seconds(0.1);
    EXPECT_FALSE(early.get());
}

}  // namespace
