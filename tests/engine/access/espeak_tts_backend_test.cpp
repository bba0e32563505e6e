/*
 * Runs real speech synthesis and judges the returned 16-bit samples by their count and loudness,
 * since the exact waveform is not compared. A voice id is looked up first, because the utterance
 * needs one that the backend knows.
 */
#include "engine/access/espeak_tts_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

using namespace eng;

namespace {

std::string english_voice(EspeakTtsBackend& tts) {
    for (const TtsVoice& voice : tts.get_voices())
        if (voice.language == "en") return voice.id;
    // An empty id means no "en" voice was found; the caller asserts on it before synthesising.
    return {};
}

int peak(const std::vector<std::int16_t>& samples) {
    int loudest = 0;
    // Widening to int first lets the lowest sample, -32768, have a positive counterpart.
    for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
}

}  // namespace

TEST(EspeakTtsBackend, SynthesisesASentenceIntoAudibleSamplesAtTheAskedSpeed) {
    ASSERT_TRUE(EspeakTtsBackend::is_available());
    EspeakTtsBackend tts;
    TtsUtterance utterance;
    utterance.text = "Press the button to start the level.";
    utterance.voice = english_voice(tts);
    ASSERT_FALSE(utterance.voice.empty());
    const std::vector<std::int16_t> normal = tts.synthesize(utterance);
    EXPECT_GT(normal.size(), static_cast<std::size_t>(EspeakTtsBackend::get_sample_rate()));
    EXPECT_GT(peak(normal), 1000);
    utterance.speed = 2.0f;
    utterance.variant = 3;
    const std::vector<std::int16_t> fast = tts.synthesize(utterance);
    EXPECT_GT(peak(fast), 1000);
    // Double speed would ideally halve the sample count; the limit of three quarters leaves room
    // for pauses and for the different variant.
    EXPECT_LT(fast.size(), normal.size() * 3 / 4);
}

TEST(EspeakTtsBackend, AnUnknownVoiceSynthesisesNothing) {
    EspeakTtsBackend tts;
    int errors = 0;
    int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    TtsUtterance utterance;
    utterance.text = "Hello";
    utterance.voice = "no/such-voice";
    EXPECT_TRUE(tts.synthesize(utterance).empty());
    // The listener refers to the local counter, so it must be removed before the test returns.
    Log::remove_listener(id);
    EXPECT_EQ(errors, 1);
}
