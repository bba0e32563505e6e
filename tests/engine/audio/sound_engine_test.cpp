/*
 * Drives a SoundEngine through a scene tree and judges it by its own queries and by the text lines
 * its recording backend keeps. The fixture loads two banks, registers two plain objects and clears
 * the recording, so a test reads the lines of its own calls. Posting an event hands out a playing
 * id, and stepping the tree lets time pass, which ends one-shots and completes fades. Further
 * tests cover refused calls, nodes that register themselves on first use, bank counting and the
 * replay of state to a new backend.
 */
#include "engine/audio/sound_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_sound_backend.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Errors pushed while it lives.
struct ErrorCapture {
    std::vector<std::string> errors;
    // The lambda captures this, so a capture has to stay where it was built. errors is declared
    // first and therefore exists before the listener can run.
    int id = Log::add_listener([this](const LogLine& line) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    });
    ~ErrorCapture() { Log::remove_listener(id); }
};

// Members are built in order: the engine comes from the tree and the recorder from the engine, so
// tree has to stay first. The reference cast throws if the engine starts with another kind of
// backend. record stays bound to that first backend, so a test that swaps it needs its own
// reference to the new one.
struct SoundFixture : testing::Test {
    SceneTree tree;
    SoundEngine& engine = SoundEngine::of(tree);
    RecordingSoundBackend& record = dynamic_cast<RecordingSoundBackend&>(engine.get_backend());
    Object manager;
    Object other;

    void SetUp() override {
        ASSERT_TRUE(engine.load_bank("Music"));
        ASSERT_TRUE(engine.load_bank("SFX_UI"));
        engine.register_game_object(&manager, "AudioManager");
        engine.register_game_object(&other, "Other");
        record.clear();
    }
    static SoundId id(std::string_view name) { return fnv1_32_lower(name); }
};

}  // namespace

TEST_F(SoundFixture, RecordingKeepsPostStopParameterStateAndSwitchInOrder) {
    PlayingId music = engine.post_event(id("MUSIC_HUB_START"), &manager);
    engine.stop_playing_id(music, 200, FadeCurve::Log3);
    engine.set_parameter(id("PLR_DRAGSPEED"), 2.5, &other);
    engine.set_state(id("GAMEPLAY"), id("NONE"));
    engine.set_switch(id("NPC_VOICE"), id("BELIEVER"), &other);
    // The state line spells out its two hashes as literals, which pins the hash function itself;
    // the other lines compute theirs with id() and would follow a change to it.
    EXPECT_EQ(record.calls(), (std::vector<std::string>{
                                  str("post MUSIC_HUB_START on AudioManager as ", music),
                                  str("stop ", music, " fade 200 log3"),
                                  str("parameter ", id("PLR_DRAGSPEED"), " = 2.5 on Other"),
                                  "state 89505537 = 748895195",
                                  str("switch ", id("NPC_VOICE"), " = ", id("BELIEVER"), " on Other"),
                              }));
    EXPECT_EQ(engine.get_state(id("GAMEPLAY")), id("NONE"));
    EXPECT_EQ(engine.get_switch(id("NPC_VOICE"), &other), id("BELIEVER"));
}

TEST_F(SoundFixture, OneShotReleasesItsPlayingIdAfterItsDurationAndReportsTheEnd) {
    // PLAY_UI_BUTTON_PRESSED lasts 0.3 s: 18 frames of 1/60 s of real time, whatever the game's time scale.
    tree.set_time_scale(0.25);
    std::vector<PlayingId> ended;
    PlayingId playing = engine.post_event(id("PLAY_UI_BUTTON_PRESSED"), &manager,
                                          SoundEngine::EndCallback([&](PlayingId p) { ended.push_back(p); }));
    ASSERT_NE(playing, 0u);
    // Scaled by 0.25, game time would need 72 frames to cover 0.3 s, so an end on the 18th shows
    // that real time is counted.
    tree.step_frames(17, kFrame);
    EXPECT_TRUE(engine.is_playing(playing));
    EXPECT_TRUE(ended.empty());
    tree.step(kFrame);
    EXPECT_FALSE(engine.is_playing(playing));
    EXPECT_EQ(ended, std::vector<PlayingId>{playing});
    // One more frame shows that the callback does not fire again for an id already released.
    tree.step(kFrame);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(SoundFixture, LoopPlaysUntilStoppedAndEndsWhenItsFadeIsOver) {
    PlayingId loop = engine.post_event(id("PLAY_GAME_PAUSED"), &manager);
    tree.step_frames(600, kFrame);
    ASSERT_TRUE(engine.is_playing(loop));
    // 100 ms is six frames: after five, about 83 ms have passed and the loop is still fading; the
    // sixth completes it. Had the second stop restarted the fade, 5000 ms would keep the loop
    // alive for 300 frames.
    engine.stop_playing_id(loop, 100);
    engine.stop_playing_id(loop, 5000);  // a second stop changes nothing
    tree.step_frames(5, kFrame);
    EXPECT_TRUE(engine.is_playing(loop));
    tree.step_frames(1, kFrame);
    EXPECT_FALSE(engine.is_playing(loop));
    // The post and the first stop; the repeated stop does not reach the backend.
    EXPECT_EQ(record.calls().size(), 2u);
}

TEST_F(SoundFixture, EventsStopWhatTheirTableNamesOnTheSameObjectOnly) {
    PlayingId mine = engine.post_event(id("MUSIC_HUB_START"), &manager);
    PlayingId theirs = engine.post_event(id("MUSIC_SHOP_START"), &other);
    PlayingId count = engine.post_event(id("PLAY_UI_COINS_COUNT"), &manager);
    record.clear();
    PlayingId stop_music = engine.post_event(id("MUSIC_STOP"), &manager);
    engine.post_event(id("STOP_UI_COINS_COUNT"), &manager);
    std::vector<std::string> calls = record.calls();
    // Both stop events record the stop of their victim first and their own post after it, which
    // makes four lines.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], str("stop ", mine, " fade 0 linear"));
    EXPECT_EQ(calls[1], str("post MUSIC_STOP on AudioManager as ", stop_music));
    EXPECT_EQ(calls[2], str("stop ", count, " fade 0 linear"));
    tree.step(kFrame);
    EXPECT_FALSE(engine.is_playing(mine));
    EXPECT_FALSE(engine.is_playing(count));
    EXPECT_TRUE(engine.is_playing(theirs));
}

TEST_F(SoundFixture, RefusedCallsPlayNothingAndSayWhy) {
    struct Case {
        const char* what;
        SoundId event;
        bool registered;
    };
    const Case cases[] = {
        {"unknown event", id("PLAY_NOTHING_AT_ALL"), true},
        {"event of a bank not loaded", id("PLAY_PLAYER_HURT"), true},
        {"unregistered object", id("PLAY_UI_BUTTON_PRESSED"), false},
    };
    // A plain Object has to be registered by hand, unlike a node that is in the tree.
    Object stranger;
    for (const Case& c : cases) {
        // Built anew for each case, so the count of one error belongs to that case alone.
        ErrorCapture capture;
        EXPECT_EQ(engine.post_event(c.event, c.registered ? &manager : &stranger), 0u) << c.what;
        EXPECT_EQ(capture.errors.size(), 1u) << c.what;
    }
    EXPECT_TRUE(record.calls().empty());
}

TEST_F(SoundFixture, ANodePostedOnBecomesAGameObjectUnderItsNameUntilItLeavesTheTree) {
    for (bool spatial : {false, true}) {
        record.clear();
        std::unique_ptr<Node> made = spatial ? std::make_unique<Node3D>() : std::make_unique<Node>();
        if (spatial) static_cast<Node3D&>(*made).set_position(Vector3(1, 2, 3));
        made->set_name("Crate");
        Node* crate = tree.get_root()->add_child_node(std::move(made));
        EXPECT_NE(engine.post_event(id("PLAY_UI_BUTTON_PRESSED"), crate), 0u);
        // The second post finds the node registered, hence a single register line for two posts.
        EXPECT_NE(engine.post_event(id("PLAY_UI_BUTTON_PRESSED"), crate), 0u);
        // Passing true includes the position lines, which calls() leaves out by default.
        const std::vector<std::string> calls = record.calls(true);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "register Crate"), 1) << spatial;
        EXPECT_EQ(calls[0], "register Crate") << spatial;
        // The position comes right after the registration and ahead of the post, so the first
        // sound is already placed when it starts. A plain Node has no such line, and its second
        // line is the post.
        EXPECT_EQ(calls[1] == "position Crate 1, 2, 3", spatial);
        // detach() hands back ownership, so the node is still alive when its registration is
        // looked up: leaving the tree ends it, not destruction.
        std::unique_ptr<Node> taken = crate->detach();
        EXPECT_FALSE(engine.is_game_object_registered(taken.get())) << spatial;
        EXPECT_EQ(record.calls().back(), "unregister Crate") << spatial;
    }
}

TEST_F(SoundFixture, ANodeSwitchedOrTunedBeforeItsFirstEventBecomesAGameObjectThatKeepsTheValue) {
    Node* counter = tree.get_root()->add_new<Node>("Counter");
    Node* slider = tree.get_root()->add_new<Node>("Slider");
    ErrorCapture capture;
    // Nothing has registered these nodes yet, so the setters have to do it themselves, just as a
    // post would.
    engine.set_switch(id("NPC_VOICE"), id("BELIEVER"), counter);
    engine.set_parameter(id("PLR_DRAGSPEED"), 2.5, slider);
    // front() is evaluated only when the expectation fails, which is when the list has an element.
    EXPECT_TRUE(capture.errors.empty()) << capture.errors.front();
    EXPECT_EQ(engine.get_switch(id("NPC_VOICE"), counter), id("BELIEVER"));
    EXPECT_DOUBLE_EQ(engine.get_parameter(id("PLR_DRAGSPEED"), slider), 2.5);
    engine.post_event(id("PLAY_UI_BUTTON_PRESSED"), counter);
    const std::vector<std::string> calls = record.calls(true);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "register Counter"), 1);
    EXPECT_EQ(calls.front(), "register Counter");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "register Slider"), 1);
}

TEST(RecordingSoundBackendTest, ALongRunForgetsItsOlderPositionsAndNoOtherLine) {
    constexpr std::size_t MAX = RecordingSoundBackend::MAX_POSITION_LINES;
    RecordingSoundBackend record;
    record.object_registered(7, "Crate");
    Transform3D moved;
    for (std::size_t i = 0; i <= MAX; ++i) {
        moved.origin = Vector3(float(i), 0, 0);
        record.position_set(7, moved);
    }
    record.object_unregistered(7);
    const std::vector<std::string> calls = record.calls(true);
    // MAX + 1 positions go in, and going past the limit costs the oldest MAX / 2; the 2 stands for
    // the register and unregister lines. With a limit of 4, positions 0 to 4 are written, 0 and 1
    // are dropped, 2 to 4 stay, and 5 lines remain.
    ASSERT_EQ(calls.size(), MAX + 1 - MAX / 2 + 2);
    EXPECT_EQ(calls.front(), "register Crate");
    EXPECT_EQ(calls[1], str("position Crate ", float(MAX / 2), ", 0, 0")) << "the oldest kept";
    EXPECT_EQ(calls[calls.size() - 2], str("position Crate ", float(MAX), ", 0, 0"));
    EXPECT_EQ(calls.back(), "unregister Crate");
    EXPECT_EQ(record.calls(), (std::vector<std::string>{"register Crate", "unregister Crate"}));
}

TEST_F(SoundFixture, ANodeOutsideTheTreeIsNoGameObject) {
    Node loose;
    ErrorCapture capture;
    // Registration on first use needs the node to be in a tree, since leaving the tree is what
    // ends it.
    EXPECT_EQ(engine.post_event(id("PLAY_UI_BUTTON_PRESSED"), &loose), 0u);
    EXPECT_EQ(capture.errors.size(), 1u);
    EXPECT_FALSE(engine.is_game_object_registered(&loose));
}

TEST_F(SoundFixture, CallsWaitForTheOutputToBeUp) {
    record.set_ready(false);
    EXPECT_FALSE(engine.is_initialized());
    ErrorCapture capture;
    EXPECT_EQ(engine.post_event(id("PLAY_UI_BUTTON_PRESSED"), &manager), 0u);
    EXPECT_FALSE(engine.load_bank("SFX_Player"));
    EXPECT_EQ(capture.errors.size(), 2u);
    // The bank and the object from SetUp are still known, so the event plays without loading or
    // registering again.
    record.set_ready(true);
    EXPECT_NE(engine.post_event(id("PLAY_UI_BUTTON_PRESSED"), &manager), 0u);
}

TEST_F(SoundFixture, ObjectParametersOverrideGlobalOnesUntilTheObjectIsUnregistered) {
    const SoundId volume = id("UI_BUS_MUSIC");
    // Lookup tries the object's own value, then the global one, then 0.0. For other that gives
    // 0.0, then 80 over the global 35, then 35 again once unregistering has dropped its own value;
    // manager has none and reads 35.
    EXPECT_EQ(engine.get_parameter(volume, &other), 0.0);
    engine.set_parameter(volume, 35.0);
    engine.set_parameter(volume, 80.0, &other);
    EXPECT_EQ(engine.get_parameter(volume), 35.0);
    EXPECT_EQ(engine.get_parameter(volume, &manager), 35.0);
    EXPECT_EQ(engine.get_parameter(volume, &other), 80.0);
    engine.unregister_game_object(&other);
    EXPECT_EQ(engine.get_parameter(volume, &other), 35.0);
    EXPECT_EQ(record.calls().back(), "unregister Other");
}

TEST_F(SoundFixture, UnregisteringStopsTheObjectsLoopsAndLetsItsOneShotsPlayOut) {
    PlayingId loop = engine.post_event(id("PLAY_UI_COINS_COUNT"), &other);
    PlayingId shot = engine.post_event(id("PLAY_UI_BUTTON_PRESSED"), &other);
    // A loop has no end of its own, so it goes with its object; the 0.3 s one-shot ends by itself
    // and is still sounding one frame later.
    engine.unregister_game_object(&other);
    tree.step(kFrame);
    EXPECT_FALSE(engine.is_playing(loop));
    EXPECT_TRUE(engine.is_playing(shot));
}

TEST_F(SoundFixture, BanksCountTheirUsersAndTheLastUnloadStopsTheirEvents) {
    PlayingId loop = engine.post_event(id("PLAY_GAME_PAUSED"), &manager);
    // Users of SFX_UI: one from SetUp, two after this load, one after the first unload, none after
    // the second. Only then do its events vanish from lookup and its playing loop stop.
    ASSERT_TRUE(engine.load_bank("SFX_UI"));
    ASSERT_TRUE(engine.unload_bank("SFX_UI"));
    EXPECT_TRUE(engine.is_bank_loaded("SFX_UI"));
    EXPECT_NE(engine.find_event(id("PLAY_GAME_PAUSED")), nullptr);
    ASSERT_TRUE(engine.unload_bank("SFX_UI"));
    EXPECT_FALSE(engine.is_bank_loaded("SFX_UI"));
    EXPECT_EQ(engine.find_event(id("PLAY_GAME_PAUSED")), nullptr);
    tree.step(kFrame);
    EXPECT_FALSE(engine.is_playing(loop));
}

TEST_F(SoundFixture, ANewBackendLearnsTheBanksObjectsListenerParametersStatesAndSwitches) {
    engine.register_listener(&manager);
    engine.set_parameter(id("UI_BUS_MUSIC"), 35);
    engine.set_parameter(id("PLR_DRAGSPEED"), 2, &other);
    engine.set_state(id("GAMEPLAY"), id("NONE"));
    engine.set_switch(id("NPC_VOICE"), id("BELIEVER"), &other);
    auto fresh = std::make_unique<RecordingSoundBackend>();
    // Bound before the move empties fresh; the backend itself stays at the same address when the
    // engine takes it over.
    RecordingSoundBackend& now = *fresh;
    engine.set_backend(std::move(fresh));
    std::vector<std::string> calls = now.calls();
    // Four lines for the two banks and two objects of SetUp, one for the listener, then four
    // values, with the global parameter and the state ahead of those set on an object.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[4], "listener AudioManager");
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 5, calls.end()),
              (std::vector<std::string>{
                  str("parameter ", id("UI_BUS_MUSIC"), " = 35 global"),
                  str("state ", id("GAMEPLAY"), " = ", id("NONE")),
                  str("parameter ", id("PLR_DRAGSPEED"), " = 2 on Other"),
                  str("switch ", id("NPC_VOICE"), " = ", id("BELIEVER"), " on Other"),
              }));
    EXPECT_EQ(engine.get_listener(), &manager);
}
