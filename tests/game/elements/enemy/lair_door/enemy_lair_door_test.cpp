/*
 * Kills a lair door and follows its end through the signals it sends: dead at once with the
 * shaking at full strength, then really_dead when its spawn is out, then the screen flash and the
 * door's removal. Effects are counted inside the signal handlers, so the test sees the state at
 * the moment of each signal.
 */
#include "game/elements/enemy/lair_door/enemy_lair_door.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/effect_counter.h"
#include "tests/support/screen_effect_recorder.h"

namespace {

TEST(Enemy_Lair_Door, ItShakesSpreadsItsSpawnThenFlashesAndGoes) {
    ScreenEffectRecorder display;
    eng::SceneTree tree;
    auto* level = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};
    auto made = eng::load<eng::PackedScene>(Enemy_Lair_Door::SCENE_PATH)->instantiate_as<Enemy_Lair_Door>();
    // The spawn is replaced by an effect the test can count, spread over 0.5 s, before the door
    // enters the tree.
    made->get_node<SpawnArea>("SpawnArea")->scenes = {counted_effect()};
    made->get_node<SpawnArea>("SpawnArea")->spawn_multiple_default_duration = 0.5;
    Enemy_Lair_Door* door = level->add_child(std::move(made));
    const eng::Weak<Enemy_Lair_Door> alive(door);
    std::vector<int> dead_with;
    std::vector<int> really_dead_with;
    door->dead.connect([&dead_with] { dead_with.push_back(count_effects()); });
    // The flash must come after this signal, so no screen effect may be recorded yet.
    door->really_dead.connect([&really_dead_with, &display] {
        really_dead_with.push_back(count_effects());
        EXPECT_TRUE(display.effects.empty());
    });
    tree.step_frames(1);
    EXPECT_TRUE(door->is_alive());
    door->get_health()->kill();
    tree.step_frames(1);
    ASSERT_EQ(dead_with.size(), 1u);
    EXPECT_EQ(dead_with[0], 0);
    EXPECT_FALSE(door->is_alive());
    EXPECT_FLOAT_EQ(door->get_node<Node3DShaker>("Node3DShaker")->shake_amplitude_ratio, 1.0f);
    // Some 21 frames after the kill is 0.35 s, still inside the 0.5 s of spawning. Another 20
    // frames pass its end.
    tree.step_frames(20);
    EXPECT_TRUE(really_dead_with.empty());
    tree.step_frames(20);
    ASSERT_EQ(really_dead_with.size(), 1u);
    EXPECT_EQ(really_dead_with[0], 3);
    ASSERT_EQ(display.effects.size(), 1u);
    EXPECT_EQ(display.effects[0], ScreenEffect::LongFlash);
    EXPECT_EQ(alive.get(), nullptr);
}

}  // namespace
