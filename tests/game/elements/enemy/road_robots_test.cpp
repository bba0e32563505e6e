// The road's robots as the player's shots meet them.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/bomb/ai_bomb_roboto.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/enemy/laser/enemy_laser_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto_shooter.h"
#include "game/elements/player/projectiles/player_shot_scenes.h"
#include "game/systems/health/health.h"
#include "game/systems/score/score_manager.h"
#include "tests/game/elements/enemy/road_world.h"

namespace {

struct RoadRobotsTest : testing::Test, RoadWorld {
    ScoreManager* scores = level->add_new<ScoreManager>();
    int paid = 0;

    RoadRobotsTest() {
        step(2);
        scores->score_gained.connect([this] { ++paid; });
    }
    // A blue hold shot at the height a finger fires from, flying up the screen.
    void shoot(eng::Vector3 from) {
        auto shot = eng::load<eng::PackedScene>(player_shot_scenes::HOLD_BLUE)->instantiate_as<eng::Node3D>();
        shot->set_position(from + eng::Vector3(0, 0.5f, 0));
        level->add_child(std::move(shot));
    }
};

// A stream of straight shots fired at a robot shoots it down, and the robot shot down pays its score. Its
// health is among the enemies' healths (which a level kills all at once) and it has a point the homing shots
// aim at.
TEST_F(RoadRobotsTest, ShotsFiredAtARobotShootItDownForItsScore) {
    const struct {
        std::string_view scene;
        eng::Vector3 at;
    } cases[] = {
        {AI_Pizza_Roboto::SCENE_PATH, {0, 0, -3}},
        {AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH, {0, 0, -3}},
        {AI_Pizza_Roboto_Shooter::SCENE_PATH, {0, 0, -3}},
        {Enemy_LaserRoboto::SCENE_PATH, {0, 0, -3}},
        {AI_Bomb_Roboto::SCENE_PATH, {0, 0, -3}},
        {AI_Roboto_Copter::SCENE_PATH, {0, 0.5f, -3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        paid = 0;
        const int aims_before = count_in_group("enemy_position");
        auto* robot = place<eng::Node3D>(c.scene, c.at);
        const eng::Weak<Health> health = Health::FindHealth(robot, true, true);
        ASSERT_TRUE(health.get());
        EXPECT_TRUE(health.get()->is_in_group("enemy_healths"));
        EXPECT_EQ(count_in_group("enemy_position"), aims_before + 1);
        // A finger's stream of shots.
        for (int i = 0; i < 200 && health.get() && health.get()->get_health() > 0.0f; ++i) {
            shoot(eng::Vector3(c.at.x, 0, 6));
            step_seconds(0.05);
        }
        EXPECT_TRUE(!health.get() || health.get()->get_health() <= 0.0f) << "shot down";
        step_seconds(0.5);
        EXPECT_GT(paid, 0);
        ObjectPool::clear_all();
    }
}

}  // namespace
