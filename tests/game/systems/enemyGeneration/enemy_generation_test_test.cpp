/*
 * Clicks into the spawn test scene and checks what the spawner adds to the level. A mouse event
 * goes through the tree to the spawner, which turns the screen point into a point on the ground
 * and puts two instances of its enemy scene there. Without a ground point or an enemy scene it
 * logs a problem and adds nothing.
 */
#include "game/systems/enemyGeneration/enemy_generation_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/str.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/pooling/poolable.h"
#include "tests/support/log_capture.h"

namespace {

constexpr const char* DUMMY = "res://tests/enemy_generation/dummy";
// A namespace-scope object is built before the test bodies run, so the scene is registered by the
// time the fixture loads it by path.
const eng::SceneRegistration dummy{DUMMY, [] {
                                       auto node = std::make_unique<eng::Node3D>();
                                       node->set_name("Dummy");
                                       node->add_new<Poolable>();
                                       return node;
                                   }};

// The spawn test scene with a plain spawnable instead of its enemy.
struct SpawnScene : testing::Test {
    SpawnScene() {
        scene = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(EnemyGenerationTest::SCENE_PATH)->instantiate());
        spawner = scene->find_child_of_type<EnemyGenerationTest>();
        // Replaced before the first click, so the scene's own enemy is not spawned.
        spawner->enemy = eng::load<eng::PackedScene>(DUMMY);
        tree.step_frames(1);
    }
    std::vector<eng::Node*> spawned() const { return scene->get_node_or_null("level_base")->get_children(); }
    eng::Vector2 centre() const {
        const eng::Vector2i size = tree.get_root()->get_size();
        // Halved as floats, so an odd size keeps its half: a width of 1281 gives 640.5.
        return eng::Vector2(float(size.x) / 2.0f, float(size.y) / 2.0f);
    }

    // Declared before the tree, so it is destroyed after it and is still there while the tree is
    // torn down.
    LogCapture log;
    eng::SceneTree tree;
    eng::Node* scene = nullptr;
    EnemyGenerationTest* spawner = nullptr;
};

TEST_F(SpawnScene, AClickSpawnsTwoEnemiesAtTheSamePointOnTheGround) {
    // A click is a press and a release. The expected count of two holds for both events together.
    tree.push_input(eng::InputEventMouseButton(eng::MouseButton::Left, centre(), true));
    tree.push_input(eng::InputEventMouseButton(eng::MouseButton::Left, centre(), false));
    tree.step_frames(1);
    std::vector<eng::Node*> made = spawned();
    ASSERT_EQ(made.size(), 2u);
    const eng::Vector3 first = static_cast<eng::Node3D*>(made[0])->get_position();
    EXPECT_EQ(static_cast<eng::Node3D*>(made[1])->get_position(), first);
    EXPECT_NEAR(first.y, 0.0f, 1e-3f);
    // The middle of the view meets the ground close to the world's origin, hence the wider
    // tolerance than for the height.
    EXPECT_NEAR(first.length(), 0.0f, 0.05f);
    EXPECT_EQ(log.count("generating enemy in " + eng::str(first)), 2);
}

TEST_F(SpawnScene, WithoutAnEnemySceneOrGroundAClickWarnsAndSpawnsNothing) {
    // The enemy scene is still set for this call, so the lack of a ground point is what stops it.
    // The next call has a good point but no enemy, which makes two problems in total.
    spawner->spawn_at(eng::Vector2(centre().x, -5000.0f));  // above the horizon
    spawner->enemy = nullptr;
    spawner->spawn_at(centre());
    EXPECT_EQ(log.problems.size(), 2u);
    EXPECT_TRUE(spawned().empty());
}

}  // namespace
