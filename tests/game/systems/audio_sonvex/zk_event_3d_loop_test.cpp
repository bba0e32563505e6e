/*
 * Runs ZkEvent3DLoop nodes inside a real scene tree and checks what they do by the text of the
 * calls that the recording sound backend noted. The fixture loads the enemy bank, builds a loop
 * that is still outside the tree, and hands it over so that entering the tree makes it look up its
 * emitters. calls() returns the recorded posts and stops and empties the record, so a test calls
 * it once before acting to drop what the setup left behind. Playing ids tie a stop to the post it
 * ends, and 0 means that no loop runs.
 */
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/audio/sound_event.h"
#include "engine/core/str.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "tests/support/log_capture.h"

namespace {

class ZkEvent3DLoopTest : public ::testing::Test {
protected:
    // The bank is in place before a test adds its loop, so event names can be resolved from the
    // first post on.
    void SetUp() override { eng::SoundEngine::of(tree).load_bank("SFX_Enemy"); }

    // A loop node named "Laser" whose two emitter children hold the laser's begin and end events.
    std::unique_ptr<ZkEvent3DLoop> laser(const char* begin = "PLAY_ENEMY_LASER_ATTACK",
                                         const char* end = "STOP_ENEMY_LASER_ATTACK") {
        auto loop = std::make_unique<ZkEvent3DLoop>();
        loop->set_name("Laser");
        // Each emitter is named after its event, with the begin event first. The missing-event
        // test relies on the name to fetch one of them.
        for (const char* event : {begin, end}) {
            auto* emitter = loop->add_new<eng::SoundEmitter3D>(event);
            emitter->event = std::make_shared<eng::SoundEvent>(event);
        }
        return loop;
    }
    eng::RecordingSoundBackend& record() {
        // The cast is unchecked: it holds only while the tree's sound engine runs on the recording
        // backend.
        return static_cast<eng::RecordingSoundBackend&>(eng::SoundEngine::of(tree).get_backend());
    }
    // What was posted and stopped since the last look.
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        // The prefixes include the blank, so only whole "post" and "stop" entries pass. Other
        // kinds of calls are dropped for good by the clear below.
        for (const std::string& call : record().calls())
            if (call.starts_with("post ") || call.starts_with("stop ")) out.push_back(call);
        record().clear();
        return out;
    }

    eng::SceneTree tree;
};

TEST_F(ZkEvent3DLoopTest, FindsItsEmittersAmongItsChildrenWhenReady) {
    // add_child takes over the loop and returns a plain pointer, so the tree owns the node from
    // here on. The ids are expected at once, without stepping a frame.
    ZkEvent3DLoop* loop = tree.get_root()->add_child(laser());
    EXPECT_EQ(loop->get_loop_begin_event_id(), ZK::EVENTS::PLAY_ENEMY_LASER_ATTACK);
    EXPECT_EQ(loop->get_loop_finish_event_id(), ZK::EVENTS::STOP_ENEMY_LASER_ATTACK);
}

TEST_F(ZkEvent3DLoopTest, StartingTwiceCutsTheFirstLoopWithTheFade) {
    ZkEvent3DLoop* loop = tree.get_root()->add_child(laser());
    calls();
    loop->start_loop();
    // The first id has to be read now, because the second start replaces it with its own.
    const eng::PlayingId first = loop->get_playing_id();
    loop->start_loop();
    // The order matters: the running loop is stopped before the new one is posted. Ids are handed
    // out in sequence, so the second post carries first + 1.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{eng::str("post PLAY_ENEMY_LASER_ATTACK on Laser as ", first),
                                        eng::str("stop ", first, " fade 200 log3"),
                                        eng::str("post PLAY_ENEMY_LASER_ATTACK on Laser as ", first + 1)}));
    EXPECT_EQ(loop->get_playing_id(), first + 1);
}

TEST_F(ZkEvent3DLoopTest, StoppingPostsTheEndEventOnlyWhenALoopRuns) {
    ZkEvent3DLoop* loop = tree.get_root()->add_child(laser());
    calls();
    // Nothing has started yet, so a stop must not post the end event.
    loop->stop_loop();
    EXPECT_TRUE(calls().empty());
    // These setters act as start and stop, and should leave three calls: the begin post, the stop
    // of that loop, and the end post.
    loop->set_playing(true);
    loop->set_looping(false);
    // The end event ends the loop itself (its bank table stops the loop without a fade).
    const std::vector<std::string> seen = calls();
    // An assertion rather than an expectation, since the lines below index the list.
    ASSERT_EQ(seen.size(), 3u);
    // The id is the text after the last blank: from "post PLAY_ENEMY_LASER_ATTACK on Laser as 7"
    // it takes "7", so the stop must name that same loop.
    EXPECT_EQ(seen[1], eng::str("stop ", seen[0].substr(seen[0].rfind(' ') + 1), " fade 0 linear"));
    EXPECT_TRUE(seen[2].starts_with("post STOP_ENEMY_LASER_ATTACK on Laser")) << seen[2];
    EXPECT_EQ(loop->get_playing_id(), 0u);
}

TEST_F(ZkEvent3DLoopTest, LeavingTheTreeStopsWithTheEndEventOrCutsWithTheFade) {
    struct Case {
        ZkEvent3DLoop::GameEvent stop_on;
        bool cut;
    };
    // Only a stop moment of ExitTree uses the end event on leaving. None and Ready both leave a
    // running loop to be cut with the fade, as neither moment comes when the node leaves the tree.
    for (const Case c :
         {Case{ZkEvent3DLoop::GameEvent::ExitTree, false}, Case{ZkEvent3DLoop::GameEvent::None, true},
          Case{ZkEvent3DLoop::GameEvent::Ready, true}}) {
        auto made = laser();
        made->_start_loop_on = ZkEvent3DLoop::GameEvent::EnterTree;
        made->_stop_loop_on = c.stop_on;
        ZkEvent3DLoop* loop = tree.get_root()->add_child(std::move(made));
        // The first entry comes before the node found its emitters: a loop that starts on entering the tree
        // starts from its second entry on.
        auto held = tree.get_root()->remove_child(loop);
        calls();
        tree.get_root()->add_child(std::move(held));
        // The id is read while the node still exists, as the removal below also frees it.
        const eng::PlayingId playing = loop->get_playing_id();
        ASSERT_NE(playing, 0u);
        tree.get_root()->remove_child(loop).reset();
        const std::vector<std::string> seen = calls();
        if (c.cut) {
            EXPECT_EQ(seen, (std::vector<std::string>{
                                eng::str("post PLAY_ENEMY_LASER_ATTACK on Laser as ", playing),
                                eng::str("stop ", playing, " fade 200 log3")}));
        } else {
            // Three calls here: the begin post, the stop that the end event brings, and the end
            // post itself. A cut gives just two.
            ASSERT_EQ(seen.size(), 3u);
            EXPECT_TRUE(seen[2].starts_with("post STOP_ENEMY_LASER_ATTACK on Laser")) << seen[2];
        }
    }
}

TEST_F(ZkEvent3DLoopTest, AMissingEventIsReportedAndPostsNothing) {
    // The capture must exist before the loop enters the tree, because that is when the missing
    // event is reported.
    LogCapture log;
    auto made = laser();
    // The emitter stays in place but gets an event without a name, so what is missing is the event
    // and not the child.
    made->get_node<eng::SoundEmitter3D>("PLAY_ENEMY_LASER_ATTACK")->event =
        std::make_shared<eng::SoundEvent>();
    // The extra parent shows that the message gives the path below the root, "Enemy/Laser", and
    // not only the node's name.
    eng::Node* parent = tree.get_root()->add_new<eng::Node>("Enemy");
    ZkEvent3DLoop* loop = parent->add_child(std::move(made));
    EXPECT_EQ(
        log.count("[ZK EVENT] Event not FOUND, probably need to re-assign in inspector. Path: Enemy/Laser"),
        1);
    calls();
    loop->start_loop();
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(loop->get_playing_id(), 0u);
}

TEST_F(ZkEvent3DLoopTest, ParametersGoToTheLoopOrToThePostObject) {
    eng::Node* car = tree.get_root()->add_new<eng::Node>("Car");
    eng::SoundEngine::of(tree).register_game_object(car, "Car");
    auto made = laser();
    // With a custom object set, posts and set_parameter address the car, while set_rtpc_value
    // still addresses the loop itself.
    made->custom_object = car;
    made->loop_rtpc = std::make_shared<eng::SoundParameter>("ENM_LV3_BOSS_TRAIN");
    ZkEvent3DLoop* loop = tree.get_root()->add_child(std::move(made));
    loop->set_rtpc_value(0.5);
    loop->set_parameter(ZK::GAME_PARAMETERS::PLR_DRAGSPEED, 3.0);
    eng::SoundEngine& sound = eng::SoundEngine::of(tree);
    // The value set through loop_rtpc is found on the loop, and the car still reads 0.0, so the
    // two targets stay apart.
    EXPECT_EQ(sound.get_parameter(ZK::GAME_PARAMETERS::ENM_LV3_BOSS_TRAIN, loop), 0.5);
    EXPECT_EQ(sound.get_parameter(ZK::GAME_PARAMETERS::ENM_LV3_BOSS_TRAIN, car), 0.0);
    EXPECT_EQ(sound.get_parameter(ZK::GAME_PARAMETERS::PLR_DRAGSPEED, car), 3.0);
    EXPECT_EQ(loop->get_parameter(ZK::GAME_PARAMETERS::PLR_DRAGSPEED), 3.0);
    calls();
    loop->start_loop();
    // One-shot events go out on the same object as the loop.
    loop->post_one_shot_event(ZK::EVENTS::PLAY_ENEMY_LASER_ATTACK_PRE);
    const std::vector<std::string> seen = calls();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].starts_with("post PLAY_ENEMY_LASER_ATTACK on Car")) << seen[0];
    EXPECT_TRUE(seen[1].starts_with("post PLAY_ENEMY_LASER_ATTACK_PRE on Car")) << seen[1];
}

}  // namespace
