/*
 * Runs the whole path from engine calls to samples: the engine passes posts, positions, parameters
 * and switches to a synthesising backend, and the tests measure what it mixes. Two clocks are
 * involved. Mixing moves the sound forward, while stepping the tree hands changed gains to voices
 * already playing. Hence the recurring order of change, step, one block for the glide, then the
 * block that is measured.
 */
#include "engine/audio/synth_sound_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/sound_engine.h"
#include "engine/core/random.h"
#include "engine/scene/scene_tree.h"

using namespace eng;

namespace {

constexpr int kRate = 8000;
constexpr double kFrame = 1.0 / 60;

SoundId id(std::string_view name) {
    return fnv1_32_lower(name);
}

// A sound engine that voices its calls through a synthesiser, with a listener at the origin looking down
// -Z and an emitter object.
struct SynthFixture : testing::Test {
    SceneTree tree;
    SoundEngine& engine = SoundEngine::of(tree);
    // Not owned: the engine holds the backend, and this pointer is good while it stays installed.
    SynthSoundBackend* synth = nullptr;
    Object listener;
    Object emitter;

    void SetUp() override {
        auto backend = std::make_unique<SynthSoundBackend>(kRate);
        // Taken before the move below leaves backend empty.
        synth = backend.get();
        engine.set_backend(std::move(backend));
        ASSERT_TRUE(engine.load_bank("SFX_Player"));
        ASSERT_TRUE(engine.load_bank("SFX_NPC"));
        engine.register_game_object(&listener, "Listener");
        engine.register_game_object(&emitter, "Emitter");
        engine.register_listener(&listener);
        engine.set_3d_position(&listener, Transform3D());
    }
    // A playing voice follows only after the next tree step. Until its first placing the emitter
    // has no position and sounds equally on both sides.
    void place(Vector3 at) { engine.set_3d_position(&emitter, Transform3D(Basis(), at)); }
    // The loudest sample of each channel over `seconds` of output.
    std::pair<float, float> loudest(double seconds) {
        const int frames = static_cast<int>(seconds * kRate);
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        synth->mix(out.data(), frames);
        std::pair<float, float> peak{0.0f, 0.0f};
        for (std::size_t i = 0; i < out.size(); i += 2) {
            peak.first = std::max(peak.first, std::abs(out[i]));
            peak.second = std::max(peak.second, std::abs(out[i + 1]));
        }
        return peak;
    }
};

}  // namespace

TEST_F(SynthFixture, ALoopFollowsItsObjectAroundTheListenerFromFrameToFrame) {
    place({20, 0, 0});
    engine.post_event(id("PLAY_PLAYER_FINGER_HOLD"), &emitter);
    // No step is needed here: a new voice starts with the gains its object has at the time of the
    // post.
    auto [left, right] = loudest(0.5);
    EXPECT_EQ(left, 0.0f);
    EXPECT_GT(right, 0.02f);
    place({-20, 0, 0});
    std::tie(left, right) = loudest(0.1);
    EXPECT_EQ(left, 0.0f);  // moves are applied once a frame
    tree.step(kFrame);
    loudest(0.1);  // the glide to the new side
    std::tie(left, right) = loudest(0.1);
    EXPECT_GT(left, 0.02f);
    EXPECT_EQ(right, 0.0f);
    // 200 units is beyond hearing, so both channels go to exactly zero while the loop itself plays
    // on.
    place({0, 0, -200});
    tree.step(kFrame);
    loudest(0.1);
    EXPECT_EQ(loudest(0.1), std::make_pair(0.0f, 0.0f));
}

TEST_F(SynthFixture, TheEffectsVolumeAndTheBalanceReachPlayingAndNewVoices) {
    const SoundId volume = id("UI_BUS_SOUNDEFFECTS");
    // Posted on the listener itself, at distance zero, so neither distance nor side lowers the
    // level and the left channel can serve as the reference.
    engine.post_event(id("PLAY_PLAYER_FINGER_HOLD"), &listener);
    const float full = loudest(0.5).first;
    engine.set_parameter(volume, 50);
    tree.step(kFrame);
    loudest(0.1);
    // Half the slider is a quarter of the level, as 0.5 is squared; the margin is 5 percent of
    // full.
    EXPECT_NEAR(loudest(0.2).first, full * 0.25f, full * 0.05f);
    engine.set_parameter(id("UI_ACC_PANNING"), 100);
    // Zero and 100 fall within the same frame, and only the last value counts: the passing zero
    // must not end the loop.
    engine.set_parameter(volume, 0);
    engine.set_parameter(volume, 100);
    tree.step(kFrame);
    loudest(0.1);
    auto [left, right] = loudest(0.2);
    EXPECT_EQ(left, 0.0f);
    EXPECT_NEAR(right, full, full * 0.05f);
    engine.post_event(id("PLAY_PLAYER_HURT"), &emitter);  // a new voice starts with the balance too
    // Mixed without a step after the post, so the balance has to be in the voice's starting gains.
    std::tie(left, right) = loudest(0.1);
    EXPECT_EQ(left, 0.0f);
}

// Two runs of the same calls sound the same; a switch value of the speaker changes the voice.
TEST(SynthSoundBackend, TheSpeakersSwitchesPickItsVoice) {
    // Each run builds its own tree, engine and backend, so nothing carries over and the samples
    // can be compared for exact equality. An npc_voice of 0 means no switch is set.
    auto voice_of = [](SoundId npc_voice) {
        SceneTree tree;
        SoundEngine& engine = SoundEngine::of(tree);
        auto backend = std::make_unique<SynthSoundBackend>(kRate);
        SynthSoundBackend* synth = backend.get();
        engine.set_backend(std::move(backend));
        engine.load_bank("SFX_NPC");
        Object speaker;
        engine.register_game_object(&speaker, "Speaker");
        if (npc_voice) engine.set_switch(id("NPC_VOICE"), npc_voice, &speaker);
        engine.post_event(id("PLAY_NPC_VOICE"), &speaker);
        // Room for 800 stereo frames, a tenth of a second.
        std::vector<float> out(2 * kRate / 10);
        synth->mix(out.data(), kRate / 10);
        return out;
    };
    const std::vector<float> plain = voice_of(0);
    const std::vector<float> believer = voice_of(id("BELIEVER"));
    EXPECT_EQ(voice_of(id("BELIEVER")), believer);
    EXPECT_NE(believer, plain);
    EXPECT_NE(voice_of(id("FOLLOWER")), believer);
}
