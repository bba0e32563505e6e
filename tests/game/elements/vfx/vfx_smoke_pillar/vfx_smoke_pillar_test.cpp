/*
 * Drives the smoke pillar scene through its start and end coroutines and checks the animation of
 * its two sprite layers. The fixture loads the scene, adds it to the tree and counts its four
 * signals. Each test then launches a coroutine, steps frames and compares layer names and counts.
 */
#include "game/elements/vfx/vfx_smoke_pillar/vfx_smoke_pillar.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

struct SmokePillarTest : ::testing::Test {
    SmokePillarTest() {
        pillar = tree.get_root()->add_child(
            load<PackedScene>(VFX_Smoke_Pillar::SCENE_PATH)->instantiate_as<VFX_Smoke_Pillar>());
        // Pairs each signal with its counter. The lambda copies the pointer to the counter, not
        // its value, so later emissions reach the fixture's fields.
        for (auto [signal, count] :
             {std::pair{&pillar->started, &started}, std::pair{&pillar->began_ending, &ending},
              std::pair{&pillar->finished, &finished}, std::pair{&pillar->start_loop, &loops}})
            signal->connect(&tree, [count] { ++*count; });
    }
    AnimatedSprite3D* sprite(const char* name) const {
        return dynamic_cast<AnimatedSprite3D*>(
            pillar->get_node_or_null(std::string("LookAtCameraParentY/") + name));
    }
    // The sprite is used without a null check, so the name must be a layer that exists under
    // LookAtCameraParentY.
    std::string layer(const char* name) const { return sprite(name)->get_animation(); }

    LogCapture log;
    SceneTree tree;
    VFX_Smoke_Pillar* pillar = nullptr;
    int started = 0, ending = 0, finished = 0, loops = 0;
};

}  // namespace

TEST_F(SmokePillarTest, RisesAndSinksWithTheBackgroundAQuarterSecondBehind) {
    EXPECT_EQ(layer("Foreground"), "off");
    EXPECT_EQ(layer("Background"), "off");
    EXPECT_EQ(sprite("Background")->get_modulate(), pillar->color_bg);
    start(pillar->start());
    EXPECT_EQ(layer("Foreground"), "oning");
    // The foreground changes at once, before any frame. The background follows after 0.25 s: still
    // off at 10 frames (0.17 s), rising at 16 (0.27 s).
    tree.step_frames(10);
    EXPECT_EQ(layer("Background"), "off");
    tree.step_frames(6);
    EXPECT_EQ(layer("Background"), "oning");
    tree.step_frames(60);
    EXPECT_EQ(layer("Foreground"), "on");
    EXPECT_EQ(layer("Background"), "on");
    EXPECT_EQ(loops, 1);

    start(pillar->end());
    EXPECT_EQ(ending, 1);
    EXPECT_EQ(layer("Foreground"), "offing");
    tree.step_frames(80);
    EXPECT_EQ(layer("Foreground"), "off");
    EXPECT_EQ(layer("Background"), "off");
    // start_loop comes once when the rise is over and once more when the pillar has sunk, not once
    // per layer.
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(SmokePillarTest, AStartTwiceIsTakenTwiceAndAnEndWhileTheBackgroundIsStillOffIsIgnored) {
    start(pillar->start());
    tree.step_frames(3);
    start(pillar->start());
    EXPECT_EQ(started, 2);
    tree.step_frames(3);
    // Six frames are 0.1 s, so the background has not begun to rise. The end is dropped, not
    // queued: after 80 more frames the pillar is still up.
    start(pillar->end());
    EXPECT_EQ(ending, 0);
    EXPECT_EQ(layer("Foreground"), "oning");
    tree.step_frames(80);
    EXPECT_EQ(layer("Background"), "on");
    EXPECT_EQ(finished, 0);
}
