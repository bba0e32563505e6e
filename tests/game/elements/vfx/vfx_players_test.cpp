/*
 * Checks how long three kinds of pooled effect stay in the tree: particles that may follow a node,
 * a shot flash and a pillar of light. Each test spawns an effect under the test level and counts
 * 60 Hz frames until it leaves. The particle scene is built in code, while the other two are
 * loaded from their scene paths. Pooled effects are played a second time where state left from the
 * first play could matter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/vfx/simple_particle_vfx.h"
#include "game/elements/vfx/vfx_create_shot/vfx_create_shot.h"
#include "game/elements/vfx/vfx_pillar_of_light/vfx_pillar_of_light.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "tests/game/systems/pooling/test_level_provider.h"

using namespace eng;

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct VfxPlayersTest : ::testing::Test {
    SceneTree tree;
    Node3D* level = tree.get_root()->add_new<Node3D>("Level");
    TestLevelProvider provider{level};

    // Steps until `node` has left the tree, at most `frames`; the frames it took, -1 when it stayed.
    int frames_until_gone(Node* node, int frames) {
        for (int i = 1; i <= frames; ++i) {
            tree.step(FRAME);
            if (!node->is_inside_tree()) return i;
        }
        return -1;
    }
};

std::shared_ptr<PackedScene> continuous_particles() {
    return std::make_shared<PackedScene>([] {
        auto root = std::make_unique<SimpleParticleVFX>();
        auto* emitter = root->add_new<CPUParticles3D>("Particles");
        // A continuous emitter never finishes by itself, so the effect has to stop it and time its
        // own end.
        emitter->set_one_shot(false);
        root->cpuParticle = emitter;
        return std::unique_ptr<Node>(std::move(root));
    });
}

}  // namespace

TEST_F(VfxPlayersTest, UnfollowedParticlesStopAtOnceAndGoBackASecondLater) {
    auto* vfx = spawn<SimpleParticleVFX>(continuous_particles());
    ASSERT_NE(vfx, nullptr);
    EXPECT_FALSE(static_cast<CPUParticles3D*>(vfx->find_child("Particles", false))->is_emitting());
    EXPECT_EQ(frames_until_gone(vfx, 120), 60) << "a 1 s timer, then the hand-back at the end of its frame";
}

TEST_F(VfxPlayersTest, FollowingParticlesCopyTheNodeUntilItGoes) {
    auto* followed = level->add_new<Node3D>("Followed");
    // Both spawns use this one scene object, and the second is expected to return the effect that
    // the first one handed back.
    auto scene = continuous_particles();
    auto* vfx = spawn<SimpleParticleVFX>(scene);
    // Spawned unfollowed, it stopped at once; the next play follows.
    vfx->follow(followed);
    ASSERT_GT(frames_until_gone(vfx, 120), 0);
    tree.step(FRAME);
    auto* again = spawn<SimpleParticleVFX>(scene);
    ASSERT_EQ(again, vfx);
    followed->set_position(Vector3(3, 0, 1));
    tree.step_frames(30);
    EXPECT_TRUE(again->get_global_position().is_equal_approx(Vector3(3, 0, 1)));
    EXPECT_TRUE(again->is_inside_tree());
    followed->queue_free();
    // 30 frames have already been played. A one-second countdown begun at the spawn would have
    // about 30 left, so more than 55 shows that it begins when the followed node goes.
    EXPECT_GT(frames_until_gone(again, 120), 55);
}

TEST_F(VfxPlayersTest, ShotFlashShrinksToTheOriginIn019Seconds) {
    auto* shot = spawn<VFXCreateShot>(load<PackedScene>(VFXCreateShot::SCENE_PATH));
    ASSERT_NE(shot, nullptr);
    MeshInstance3D* mesh = shot->mesh.get();
    ASSERT_NE(mesh, nullptr);
    EXPECT_NEAR(mesh->get_position().y, 0.1f, 1e-6f);
    EXPECT_NEAR(mesh->get_scale().x, 0.9f, 1e-6f);
    tree.step_frames(11);  // 0.183 s
    EXPECT_TRUE(shot->is_inside_tree());
    EXPECT_GT(mesh->get_scale().x, 0.01f);
    // Frame 12 is at 0.2 s, the first one past 0.19 s. The mesh is still read below, after the
    // flash has left the tree, because the pooled effect is kept.
    EXPECT_EQ(frames_until_gone(shot, 5), 1) << "gone at the frame that passes 0.19 s";
    EXPECT_NEAR(mesh->get_scale().x, 0.01f, 1e-6f);
    EXPECT_TRUE(mesh->get_position().is_equal_approx(Vector3::ZERO));
}

TEST_F(VfxPlayersTest, PillarShinesFifteenSecondsAfterAppearingOnEveryUse) {
    auto scene = load<PackedScene>(VFX_PillarOfLight::SCENE_PATH);
    for (int use = 0; use < 2; ++use) {
        Node3D* pillar = spawn<Node3D>(scene);
        ASSERT_NE(pillar, nullptr);
        // The script sits on a child of the spawned scene, not on its root, so the player is
        // reached through that child.
        auto* marker = static_cast<VFX_PillarOfLight*>(pillar->find_child("VFX_PillarOfLight", false));
        AnimationPlayer* player = marker->anim.get();
        EXPECT_EQ(player->get_current_animation(), "appearing");
        const double appearing = player->get_current_animation_length();
        // The first whole frame past the end of the animation: a length of 1.01 s is 60.6 frames,
        // which gives 61.
        const int appeared = int(appearing / FRAME) + 1;
        tree.step_frames(appeared);
        EXPECT_EQ(player->get_current_animation(), "on");
        // Total frames from the spawn, within two. For 1.01 s that is 960.6. A pillar that never
        // left would add -1 and miss by far.
        EXPECT_NEAR(appeared + frames_until_gone(pillar, 1000), (appearing + 15.0) / FRAME, 2.0) << use;
        tree.step(FRAME);
    }
}
