/*
 * Checks that requests for one event made within the same frame are folded into a single post,
 * which goes out at the end of the frame through the emitter of the first asker. The fixture
 * builds nodes that ask on a chosen trigger, and the tests add them to the tree, step a frame and
 * read the recorded posts. Reading also empties the record, so each check sees only what came
 * after the one before.
 */
#include "game/systems/audio_sonvex/zk_event_3d_once.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/audio/sound_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

class ZKEvent3DOncePerFrameTest : public ::testing::Test {
protected:
    void SetUp() override { eng::SoundEngine::of(tree).load_bank("SFX_Enemy"); }

    // A node with an emitter child of `event`, not yet in the tree.
    std::unique_ptr<ZKEvent3DOncePerFrame> node(std::string name, const char* event,
                                                eng::SoundTrigger when = eng::SoundTrigger::EnterTree) {
        auto once = std::make_unique<ZKEvent3DOncePerFrame>();
        once->set_name(name);
        // The emitter's name carries the node's name, so a recorded post tells which of several
        // askers was used.
        auto* emitter = once->add_new<eng::SoundEmitter3D>(name + "Emitter");
        emitter->event = std::make_shared<eng::SoundEvent>(event);
        once->zkEvent = emitter;
        // Set before the node is added to the tree, since the default trigger fires on entering
        // it.
        once->trigger_when = when;
        return once;
    }
    std::vector<std::string> posts() {
        std::vector<std::string> out;
        auto& record = static_cast<eng::RecordingSoundBackend&>(eng::SoundEngine::of(tree).get_backend());
        // The playing id is cut off to keep the expected texts fixed: "post PLAY_ENEMY_DESTROY on
        // AEmitter as 3" becomes "post PLAY_ENEMY_DESTROY on AEmitter".
        for (const std::string& call : record.calls())
            if (call.starts_with("post ")) out.push_back(call.substr(0, call.find(" as ")));
        record.clear();
        return out;
    }

    eng::SceneTree tree;
};

TEST_F(ZKEvent3DOncePerFrameTest, ThreeAskersInOneFramePostOnceThroughTheFirstAndAgainNextFrame) {
    eng::Node* root = tree.get_root();
    // The order of adding decides the result: A asks first, so its emitter is the one that posts
    // for B and C too.
    root->add_child(node("A", "PLAY_ENEMY_DESTROY"));
    root->add_child(node("B", "PLAY_ENEMY_DESTROY"));
    root->add_child(node("C", "PLAY_ENEMY_DESTROY"));
    // A different event in the same frame is not folded into the others.
    root->add_child(node("Other", "PLAY_ENEMY_HURT_BASIC"));
    EXPECT_TRUE(posts().empty()) << "posts wait for the end of the frame";
    tree.step_frames(1);
    EXPECT_EQ(posts(), (std::vector<std::string>{"post PLAY_ENEMY_DESTROY on AEmitter",
                                                 "post PLAY_ENEMY_HURT_BASIC on OtherEmitter"}));
    // Entering the tree again asks again.
    auto again = root->remove_child(root->get_node("B"));
    root->add_child(std::move(again));
    tree.step_frames(1);
    EXPECT_EQ(posts(), std::vector<std::string>{"post PLAY_ENEMY_DESTROY on BEmitter"});
}

TEST_F(ZKEvent3DOncePerFrameTest, ARequestWhoseEmitterIsFreedIsDroppedAndHoldsNothingBack) {
    eng::Node* root = tree.get_root();
    // With no trigger, the call to post_event() below is the only request this node makes.
    auto* doomed = root->add_child(node("Doomed", "PLAY_ENEMY_DESTROY", eng::SoundTrigger::None));
    doomed->post_event();
    // The node and its emitter are destroyed between the request and the end of the frame, when
    // the post would be made.
    root->remove_child(doomed).reset();
    tree.step_frames(1);
    EXPECT_TRUE(posts().empty());
    // The same event asked for by another node in the next frame plays.
    root->add_child(node("Next", "PLAY_ENEMY_DESTROY"));
    tree.step_frames(1);
    EXPECT_EQ(posts(), std::vector<std::string>{"post PLAY_ENEMY_DESTROY on NextEmitter"});
}

TEST_F(ZKEvent3DOncePerFrameTest, TheReadyMomentPostsOnceInTheNodesLife) {
    eng::Node* root = tree.get_root();
    auto* ready = root->add_child(node("Ready", "PLAY_ENEMY_DESTROY", eng::SoundTrigger::Ready));
    tree.step_frames(1);
    EXPECT_EQ(posts(), std::vector<std::string>{"post PLAY_ENEMY_DESTROY on ReadyEmitter"});
    // The same node leaves and enters again, so a second post could only come from a repeated
    // ready moment.
    root->add_child(root->remove_child(ready));
    tree.step_frames(1);
    EXPECT_TRUE(posts().empty()) << "ready comes once";
}

}  // namespace
