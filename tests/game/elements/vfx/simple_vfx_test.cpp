/*
 * Plays effects built in code and checks when they start, finish and leave the tree. A scene wraps
 * a builder function, spawn() puts the effect under the test level, and the tests step frames
 * until it has gone. Sounds are counted from the calls the recording backend has logged. The cases
 * cover a pooled effect played again, random speed offsets, an effect with nothing to play, one
 * freed too early and one that belongs to no pool.
 */
#include "game/elements/vfx/simple_vfx.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/tasks/task.h"
#include "tests/game/systems/pooling/test_level_provider.h"

using namespace eng;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// An effect with every player it can hold, its sound and task, and one joint scene.
struct Parts {
    std::shared_ptr<PackedScene> joint;
    float speed_range = 0.0f;
};

// Builds the effect with different speed scales: 2.0 for the animation, 1.0 for Sparks, 0.5 for
// Second and 1.5 for the sprite. The speed test can therefore tell a shared offset from a shared
// factor. Both emitters start switched off, so it is the effect that has to set them going.
std::unique_ptr<Node> build_full(const Parts& parts) {
    auto root = std::make_unique<SimpleVFX>();
    root->set_name("Effect");
    auto* sound = root->add_new<SoundEmitter3D>("Boom");
    sound->event = std::make_shared<SoundEvent>("PLAY_ENEMY_HURT_BASIC");
    root->sound = sound;
    root->_task = root->add_new<Task>("Task");
    auto* player = root->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("one_shot", std::make_shared<Animation>(0.1));
    player->set_speed_scale(2.0);
    root->_animation_player = player;
    auto* sparks = root->add_new<CPUParticles3D>("Sparks");
    sparks->set_one_shot(true);
    sparks->set_emitting(false);
    sparks->set_lifetime(0.2);
    root->_cpu_particles_3d = sparks;
    auto* second = root->add_new<CPUParticles3D>("Second");
    second->set_one_shot(true);
    second->set_emitting(false);
    second->set_lifetime(0.2);
    second->set_speed_scale(0.5f);
    // The field takes a CPU emitter here, so both particle slots are filled with the same node
    // type.
    root->_gpu_particles_3d = second;
    // This node is not assigned to a field of the effect, unlike the players above. The speed test
    // still reads it through _animated_sprite_3d, so the effect has to find it by itself.
    auto* sprite = root->add_new<AnimatedSprite3D>("Sprite3D");
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_frame("default", nullptr);
    frames->add_frame("default", nullptr);
    frames->set_animation_loop("default", false);
    sprite->set_sprite_frames(frames);
    sprite->set_speed_scale(1.5);
    if (parts.joint) root->jointInstantiates = {parts.joint};
    root->animationSpeedScaleRange = parts.speed_range;
    return root;
}

// The members depend on their order: the level needs the tree, and the provider needs the level.
// The cast to the recording backend is by reference, so a different backend would throw here
// instead of leaving a null pointer.
struct SimpleVFXTest : ::testing::Test {
    SceneTree tree;
    Node3D* level = tree.get_root()->add_new<Node3D>("Level");
    TestLevelProvider provider{level};
    RecordingSoundBackend& record = dynamic_cast<RecordingSoundBackend&>(SoundEngine::of(tree).get_backend());

    void SetUp() override {
        ASSERT_TRUE(SoundEngine::of(tree).load_bank("SFX_Enemy"));
        // Drops the bank load from the record, so a test begins with an empty list of calls.
        record.clear();
    }
    int posts() const {
        int n = 0;
        for (const std::string& call : record.calls()) n += call.starts_with("post ");
        return n;
    }
    // Steps until the effect has left the tree, at most `frames`; the frames it took.
    int frames_until_gone(Node* effect, int frames = 600) {
        for (int i = 1; i <= frames; ++i) {
            tree.step(FRAME);
            if (!effect->is_inside_tree()) return i;
        }
        return -1;
    }
};

}  // namespace

TEST_F(SimpleVFXTest, ReusedEffectReplaysSoundTaskAndJointScenes) {
    auto joint =
        std::make_shared<PackedScene>([] { return std::unique_ptr<Node>(std::make_unique<Node3D>()); });
    auto scene = std::make_shared<PackedScene>([joint] { return build_full({.joint = joint}); });
    int task_starts = 0;
    int dones = 0;
    SimpleVFX* first = spawn<SimpleVFX>(scene);
    ASSERT_NE(first, nullptr);
    // The signals are connected after spawn() has returned, so a count of 1 also shows that the
    // task starts later than that. The connections stay on the reused object and count the second
    // play too.
    static_cast<Task*>(first->_task.get())->started.connect(&tree, [&] { ++task_starts; });
    first->done.connect(&tree, [&] { ++dones; });
    ASSERT_GT(frames_until_gone(first), 0);
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(task_starts, 1);
    EXPECT_EQ(posts(), 1);

    SimpleVFX* again = spawn<SimpleVFX>(scene);
    ASSERT_EQ(again, first) << "the pool hands the same effect out again";
    ASSERT_GT(frames_until_gone(again), 0);
    EXPECT_EQ(dones, 2);
    EXPECT_EQ(task_starts, 2);
    EXPECT_EQ(posts(), 2);
    int joints = 0;
    // Counts what the plays left behind in the level apart from effects. The joint scenes remain
    // there after their effect has gone, so two plays leave two.
    for (Node* child : provider.get_topmost_node()->get_children())
        joints += child != first && dynamic_cast<SimpleVFX*>(child) == nullptr;
    EXPECT_EQ(joints, 2) << "one joint scene per play";
}

TEST_F(SimpleVFXTest, SpeedRangeAddsOneOffsetToEveryRecordedSpeed) {
    auto scene = std::make_shared<PackedScene>([] { return build_full({.speed_range = 0.4f}); });
    for (int play = 0; play < 5; ++play) {
        SimpleVFX* vfx = spawn<SimpleVFX>(scene);
        // One offset is drawn per play and added to the recorded speeds. A range of 0.4 allows 0.2
        // either way: an offset of 0.1 gives 2.1, 1.6, 1.1 and 0.6. Five plays in a row also show
        // that offsets do not add up on a reused effect.
        const double change = vfx->_animation_player.get()->get_speed_scale() - 2.0;
        EXPECT_LE(std::abs(change), 0.2 + 1e-6);
        EXPECT_NEAR(vfx->_animated_sprite_3d.get()->get_speed_scale(), 1.5 + change, 1e-5);
        EXPECT_NEAR(vfx->_cpu_particles_3d.get()->get_speed_scale(), 1.0 + change, 1e-5);
        EXPECT_NEAR(vfx->_gpu_particles_3d.get()->get_speed_scale(), 0.5 + change, 1e-5);
        ASSERT_GT(frames_until_gone(vfx), 0);
        tree.step(FRAME);
    }
}

TEST_F(SimpleVFXTest, EmptyEffectIsDoneOneFrameAfterItStarts) {
    auto scene = std::make_shared<PackedScene>([] {
        auto root = std::make_unique<SimpleVFX>();
        root->visibility_while_animating = {root->add_new<Node3D>("Shown")};
        return std::unique_ptr<Node>(std::move(root));
    });
    SimpleVFX* vfx = spawn<SimpleVFX>(scene);
    int dones = 0;
    vfx->done.connect(&tree, [&] { ++dones; });
    // With nothing to wait for, one frame is enough to emit done and hide the listed node.
    tree.step(FRAME);
    EXPECT_EQ(dones, 1);
    EXPECT_FALSE(static_cast<Node3D*>(vfx->find_child("Shown", false))->is_visible());
    tree.step(FRAME);
    EXPECT_FALSE(vfx->is_inside_tree()) << "handed back at the end of that frame";
}

TEST_F(SimpleVFXTest, EffectFreedMidPlayEmitsNoDone) {
    auto scene = std::make_shared<PackedScene>([] { return build_full({}); });
    SimpleVFX* vfx = spawn<SimpleVFX>(scene);
    int dones = 0;
    vfx->done.connect(&tree, [&] { ++dones; });
    // Three frames are 0.05 s, well within the 0.2 s lifetime of the sparks. The 60 frames after
    // the free would have been enough for a normal end, so a late done would be counted.
    tree.step_frames(3);
    vfx->queue_free();
    tree.step_frames(60);
    EXPECT_EQ(dones, 0);
}

TEST_F(SimpleVFXTest, EffectFromNoPoolFreesItselfAtItsEnd) {
    auto scene = std::make_shared<PackedScene>([] { return build_full({}); });
    // The effect deletes itself, so a raw pointer would dangle; the Weak turns null instead. The
    // loop gives it up to 120 frames, or 2 s.
    Weak<Node> vfx = spawn<SimpleVFX>(scene, {.pooled = false});
    ASSERT_NE(vfx.get(), nullptr);
    for (int i = 0; i < 120 && vfx.get(); ++i) tree.step(FRAME);
    EXPECT_EQ(vfx.get(), nullptr);
}
