/*
 * Tests the synthesiser that stands in for recorded sounds, from the choice of a recipe to the
 * mixed samples. recipe_for() picks a kind, pitch and bus from an event, start() turns the recipe
 * into a voice, and mix() both writes interleaved stereo and moves time forward. The tests
 * therefore use mixing as their clock, often dropping the result just to let time pass. Voices
 * leave the count when their sound or their fade is over.
 */
#include "engine/audio/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"

using namespace eng;

namespace {

constexpr int kRate = 8000;

SoundEventInfo event(const char* name, const char* bank, double seconds, bool loop) {
    return {name, fnv1_32_lower(name), bank, seconds, loop, {}, false};
}

// The loudest sample of the next `seconds` of the mix.
float peak(SoundSynth& synth, double seconds) {
    // Two floats per frame, left then right: 0.02 s at 8000 Hz is 160 frames, or 320 floats. mix()
    // takes the number of frames, hence the halving below.
    std::vector<float> frames(2 * static_cast<std::size_t>(seconds * kRate));
    synth.mix(frames.data(), static_cast<int>(frames.size() / 2));
    float loudest = 0.0f;
    for (float s : frames) loudest = std::max(loudest, std::abs(s));
    return loudest;
}

}  // namespace

TEST(SoundSynth, ChoosesTheSoundFromTheEventsBankAndName) {
    struct Case {
        SoundEventInfo event;
        std::optional<SoundSynth::Kind> kind;
    };
    const Case cases[] = {
        {event("PLAY_UI_BUTTON_PRESSED", "SFX_UI", 0.3, false), SoundSynth::Kind::Click},
        {event("PLAY_ENEMY_ROUND_EXPLOSION", "SFX_Enemy", 1.5, false), SoundSynth::Kind::Noise},
        {event("MUSIC_HUB_START", "Music", 0, true), SoundSynth::Kind::Tone},
        {event("PLAY_PLAYER_FINGER_HOLD", "SFX_Player", 0, true), SoundSynth::Kind::Hum},
        {event("PLAY_PLAYER_HURT", "SFX_Player", 0.8, false), SoundSynth::Kind::Blip},
        {event("STOP_PLAYER_FINGER_HOLD", "SFX_Player", 0, false), std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<SoundSynth::Recipe> recipe = SoundSynth::recipe_for(c.event);
        // Checked before the kinds, so that *c.kind is read only when both sides hold a value. A
        // stop event makes no sound and has no recipe.
        ASSERT_EQ(recipe.has_value(), c.kind.has_value()) << c.event.name;
        if (recipe) {
            EXPECT_EQ(recipe->kind, *c.kind) << c.event.name;
        }
    }
}

TEST(SoundSynth, AClickSoundsBrieflyAndEnds) {
    SoundSynth synth(kRate);
    synth.start(1, *SoundSynth::recipe_for(event("PLAY_UI_BUTTON_PRESSED", "SFX_UI", 0.3, false)));
    EXPECT_GT(peak(synth, 0.02), 0.05f);
    EXPECT_EQ(synth.voice_count(), 1u);
    // The click is over within 0.05 s, although the event is listed as 0.3 s long: the voice ends
    // with its sound, not with the event.
    peak(synth, 0.03);
    EXPECT_EQ(synth.voice_count(), 0u);
    EXPECT_EQ(peak(synth, 0.01), 0.0f);
}

TEST(SoundSynth, ALoopSoundsUntilStoppedThenFadesOut) {
    SoundSynth synth(kRate);
    synth.start(7, *SoundSynth::recipe_for(event("PLAY_PLAYER_FINGER_HOLD", "SFX_Player", 0, true)));
    peak(synth, 2.0);
    EXPECT_GT(peak(synth, 0.1), 0.02f);
    // 100 ms is 800 frames. After 720 the voice is still fading; another 160 bring it to 880, past
    // the end.
    synth.stop(7, 100, FadeCurve::Log3);
    peak(synth, 0.09);
    EXPECT_EQ(synth.voice_count(), 1u);
    peak(synth, 0.02);
    EXPECT_EQ(synth.voice_count(), 0u);
}

TEST(SoundSynth, EachChannelTakesItsGainAndGlidesToNewGainsOverOneBlock) {
    SoundSynth synth(kRate);
    synth.start(3, *SoundSynth::recipe_for(event("PLAY_PLAYER_FINGER_HOLD", "SFX_Player", 0, true)), 9,
                StereoGain{1.0f, 0.0f});
    // Calls mix() exactly once, so that one call of this lambda is one block; splitting it up
    // would change where the glide ends.
    auto loudest = [&synth](int frames, float& left, float& right) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        synth.mix(out.data(), frames);
        left = right = 0.0f;
        for (int i = 0; i < frames; ++i) {
            left = std::max(left, std::abs(out[2 * static_cast<std::size_t>(i)]));
            right = std::max(right, std::abs(out[2 * static_cast<std::size_t>(i) + 1]));
        }
    };
    float left = 0.0f;
    float right = 0.0f;
    loudest(kRate / 2, left, right);
    EXPECT_GT(left, 0.02f);
    EXPECT_EQ(right, 0.0f);
    // Voices of other objects keep their gains; this one moves to the right over the next block.
    synth.set_gains([](ObjectId object, SoundBus) -> std::optional<StereoGain> {
        if (object != 9) return StereoGain{0.0f, 0.0f};
        return StereoGain{0.0f, 1.0f};
    });
    // The block right after the change carries the glide from {1, 0} to {0, 1}, so both channels
    // sound in it. From the next block on the new gains hold and the left is exactly silent.
    loudest(kRate / 10, left, right);
    EXPECT_GT(left, 0.0f);
    EXPECT_GT(right, 0.0f);
    loudest(kRate / 10, left, right);
    EXPECT_EQ(left, 0.0f);
    EXPECT_GT(right, 0.02f);
}

TEST(SoundSynth, AVariantMovesThePitchByAtMostFiveSemitones) {
    const SoundEventInfo voice = event("PLAY_NPC_VOICE", "SFX_NPC", 0.6, false);
    const float plain = SoundSynth::recipe_for(voice)->frequency;
    // Variant 0, which a speaker without switches has, leaves the pitch alone.
    EXPECT_EQ(SoundSynth::recipe_for(voice, 0)->frequency, plain);
    bool moved = false;
    for (std::uint32_t variant = 1; variant < 40; ++variant) {
        const float pitched = SoundSynth::recipe_for(voice, variant)->frequency;
        moved |= pitched != plain;
        EXPECT_NE(pitched, plain) << variant;
        // log2 of the ratio counts octaves, and 12 semitones make one. Five semitones up is a
        // ratio of about 1.335; the extra 1e-3 absorbs float rounding.
        EXPECT_LE(std::abs(std::log2(pitched / plain)) * 12.0f, 5.0f + 1e-3f) << variant;
        // The same variant has to give the same pitch each time, or a speaker's voice would change
        // between posts.
        EXPECT_EQ(SoundSynth::recipe_for(voice, variant)->frequency, pitched) << variant;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(SoundSynth::recipe_for(event("MUSIC_HUB_START", "Music", 0, true))->bus, SoundBus::Music);
    EXPECT_EQ(SoundSynth::recipe_for(voice)->bus, SoundBus::Effects);
}
