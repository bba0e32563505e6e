/*
 * Puts bodies in and around a laser beam and checks whom it hits, how often and when a body stops
 * counting as inside. Damage is read per victim with taken, at 3 a hit, while the fixture counts
 * laser_hit signals per body. The warning from pre_laser does no damage; start_laser begins the
 * hits and stop_laser ends them.
 */
#include "game/elements/enemy/attacks/enemy_laser_area.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/systems/pooling/instantiate_utils.h"
#include "tests/game/elements/enemy/road_world.h"
#include "tests/support/sound_posts.h"

namespace {

// The beam runs 20 units along the laser's -Z axis.
const eng::Vector3 IN_BEAM(0.0f, 0.5f, -5.0f);

struct LaserAreaTest : testing::Test, RoadWorld {
    // Placed during member initialisation, which works because the RoadWorld base is constructed
    // before any member.
    Enemy_LaserArea* laser = place<Enemy_LaserArea>(Enemy_LaserArea::SCENE_PATH);
    std::map<eng::Node3D*, int> hits;

    LaserAreaTest() {
        laser->laser_hit.connect([this](eng::Node3D* body) { ++hits[body]; });
    }
};

TEST_F(LaserAreaTest, TheBeamPassesOverTheRobotThatCarriesIt) {
    eng::StaticBody3D* carrier = add_victim(IN_BEAM, "Carrier");
    // The carrier stands in the beam as well, yet as the laser's parent it takes nothing, while
    // the body further along takes one hit.
    laser->reparent(carrier);
    eng::StaticBody3D* ahead = add_victim(IN_BEAM + eng::Vector3(0, 0, -3), "Ahead");
    step(1);
    laser->start_laser();
    step(2);
    EXPECT_EQ(taken(carrier), 0.0f);
    EXPECT_EQ(taken(ahead), 3.0f);
}

TEST_F(LaserAreaTest, FiringBeamHitsAtOnceAndOnEveryBeatUntilItStops) {
    SoundPosts sounds(tree, "SFX_Enemy");
    eng::StaticBody3D* victim = add_victim(IN_BEAM);
    step(1);
    laser->pre_laser();
    step_seconds(1.0);
    EXPECT_EQ(taken(victim), 0.0f) << "a warning hurts nothing";
    EXPECT_TRUE(laser->is_active());
    laser->start_laser();
    step(2);
    EXPECT_EQ(taken(victim), 3.0f) << "hit as the beam starts";
    step_seconds(1.0);
    // One hit at the start and four beats in a second make 5 * 3 = 15; the tolerance lets one beat
    // fall on either side of the edge.
    EXPECT_NEAR(taken(victim), 3.0f * 5, 3.0f) << "and every 0.25 s";
    laser->stop_laser();
    EXPECT_FALSE(laser->is_active());
    const float when_stopped = taken(victim);
    step_seconds(1.0);
    EXPECT_EQ(taken(victim), when_stopped);
    const std::vector<std::string> posts = sounds.posts();
    EXPECT_EQ(std::count(posts.begin(), posts.end(), "PLAY_ENEMY_LASER_ATTACK_PRE on SFX Laser Pre"), 1);
    EXPECT_EQ(std::count(posts.begin(), posts.end(), "PLAY_ENEMY_LASER_ATTACK on SFX Laser Loop"), 1);
    EXPECT_EQ(std::count(posts.begin(), posts.end(), "STOP_ENEMY_LASER_ATTACK on SFX Laser Loop"), 1);
}

TEST_F(LaserAreaTest, AnEntryHitsEveryBodyInside) {
    laser->hit_time = 100.0f;  // no beats
    // The beam is already on when the victims are added, so each of them counts as an entry.
    laser->start_laser();
    eng::StaticBody3D* first = add_victim(IN_BEAM, "First");
    eng::StaticBody3D* second = add_victim(IN_BEAM + eng::Vector3(0, 0, -3), "Second");
    step(3);
    // Forgets the hits from the first two entries. The third body's entry alone must then give
    // every body exactly one more.
    hits.clear();
    eng::StaticBody3D* third = add_victim(IN_BEAM + eng::Vector3(0, 0, -6), "Third");
    step(2);
    EXPECT_EQ(hits[first], 1);
    EXPECT_EQ(hits[second], 1);
    EXPECT_EQ(hits[third], 1);
}

TEST_F(LaserAreaTest, LeavingIsCountedAtTheEndOfTheFrame) {
    // Far outside the beam, so that physics neither adds nor removes it and the direct calls below
    // decide alone.
    eng::StaticBody3D* body = add_victim(eng::Vector3(40, 0, 0));
    laser->start_damaging_body(body);
    laser->stop_damaging_body(body);
    // Coming back before the frame ends cancels the pending removal, and the body must not be
    // entered twice.
    laser->start_damaging_body(body);
    step(1);
    EXPECT_EQ(laser->get_bodies(), (std::vector<eng::Node3D*>{body})) << "out and in again: listed once";
    laser->stop_damaging_body(body);
    // The body is still listed right after the stop; the next step takes it out.
    EXPECT_EQ(laser->get_bodies().size(), 1u);
    step(1);
    EXPECT_TRUE(laser->get_bodies().empty());
}

}  // namespace
