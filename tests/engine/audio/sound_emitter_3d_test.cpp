/*
 * Lets a sound emitter enter, move in and leave a scene tree, and compares what reaches the
 * recording backend, line by line and in order. Sounds are posted and stopped by the triggers set
 * on the emitter, and its position is sent only when it has changed.
 */
#include "engine/audio/sound_emitter_3d.h"

#include <gtest/gtest.h>

#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

struct EmitterFixture : testing::Test {
    SceneTree tree;
    SoundEngine& engine = SoundEngine::of(tree);
    // Casting to a reference throws if the engine runs on another backend, so a wrong setup fails
    // here and not later as a missing record.
    RecordingSoundBackend& record = dynamic_cast<RecordingSoundBackend&>(engine.get_backend());

    void SetUp() override {
        ASSERT_TRUE(engine.load_bank("SFX_Enemy"));
        // Drops whatever was recorded so far, so the expected lists can begin with the emitter's
        // own registration.
        record.clear();
    }
    std::unique_ptr<SoundEmitter3D> emitter(const char* event, SoundTrigger post, SoundTrigger stop) {
        auto e = std::make_unique<SoundEmitter3D>();
        e->set_name("Laser");
        e->event = std::make_shared<SoundEvent>(event);
        e->trigger_on = post;
        e->stop_on = stop;
        e->stop_fade_ms = 200;
        return e;
    }
};

}  // namespace

TEST_F(EmitterFixture, PostsOnReadyAndStopsOnExitBeforeUnregistering) {
    SoundEmitter3D* node = tree.get_root()->add_child(
        emitter("PLAY_ENEMY_LASER_ATTACK", SoundTrigger::Ready, SoundTrigger::ExitTree));
    // Read before the removal, because the id is needed to build the expected lines.
    const PlayingId playing = node->get_playing_id();
    ASSERT_NE(playing, 0u);
    std::unique_ptr<Node> taken = tree.get_root()->remove_child(node);
    EXPECT_EQ(record.calls(), (std::vector<std::string>{
                                  "register Laser",
                                  str("post PLAY_ENEMY_LASER_ATTACK on Laser as ", playing),
                                  str("stop ", playing, " fade 200 linear"),
                                  "unregister Laser",
                              }));
    tree.get_root()->add_child_node(std::move(taken));
    // Four earlier calls and one new registration; a second post would make six.
    EXPECT_EQ(record.calls().size(), 5u) << "ready posts only once";
}

TEST_F(EmitterFixture, EnterTriggerPostsOnEveryEntryAndPositionFollowsMoves) {
    auto made = emitter("PLAY_ENEMY_HURT_BASIC", SoundTrigger::EnterTree, SoundTrigger::None);
    made->set_position(Vector3(1, 2, 3));
    SoundEmitter3D* node = tree.get_root()->add_child(std::move(made));
    tree.step_frames(3);
    node->set_position(Vector3(4, 0, 0));
    tree.step(1.0 / 60);
    // Passing true includes the position lines that are otherwise left out.
    EXPECT_EQ(record.calls(true)[1], "position Laser 1, 2, 3");
    EXPECT_EQ(record.calls(true).back(), "position Laser 4, 0, 0");
    // Registration, first position, post and the one move make four, so the frames at rest added
    // nothing.
    EXPECT_EQ(record.calls(true).size(), 4u) << "no position line while it stands still";
    tree.get_root()->add_child_node(tree.get_root()->remove_child(node));
    // rfind from position 0 matches only at the start of the line, which leaves the new playing id
    // out of the comparison.
    EXPECT_EQ(record.calls().back().rfind("post PLAY_ENEMY_HURT_BASIC on Laser as ", 0), 0u);
}
