/*
 * Computes short waveforms for sound events and sums them into a stereo buffer. `recipe_for` turns
 * an event into a recipe, `start` makes a voice of it with its length counted in frames, and `mix`
 * advances the voices through `sample` until `ended` lets them be dropped. `stop` only marks a
 * voice as fading; the fade itself runs inside later `mix` calls. Nothing here locks, so calls
 * that change the voices must not overlap with `mix`.
 */
#include "engine/audio/sound_synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string_view>

namespace eng {

namespace {

constexpr std::size_t kMaxVoices = 32;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Every voice rises over this many seconds and fades over at least as long, so no edge clicks.
constexpr double kDeclickSeconds = 0.004;
constexpr float kClickSeconds = 0.04f;
constexpr float kLongestBlip = 0.25f;
constexpr float kLongestNoise = 0.6f;
constexpr float kLongestStinger = 2.0f;

bool contains(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

// A pitch from the event's identifier: one of the five notes of a pentatonic scale, in octave `octave`.
float pitch(SoundId id, float base) {
    // Semitones above the base. Id 7 takes step 5 plus an octave, 17 in all, so a base of 330 Hz
    // gives about 881 Hz; ids with the same last decimal digit share a pitch.
    static constexpr int kSteps[] = {0, 3, 5, 7, 10};
    const int step = kSteps[id % 5] + 12 * static_cast<int>((id / 5) % 2);
    return base * std::pow(2.0f, static_cast<float>(step) / 12.0f);
}

// A xorshift generator: a state of 0 would stay 0 for good, so the seed must not be 0.
std::uint32_t next_noise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The recipe of an event's plain sound.
std::optional<SoundSynth::Recipe> plain_recipe(const SoundEventInfo& event) {
    using Kind = SoundSynth::Kind;
    using Recipe = SoundSynth::Recipe;
    const float seconds = static_cast<float>(event.seconds);
    // Must come before the recipes below, where a length of 0 means endless and is meant for loops
    // alone.
    if (!event.loop && seconds <= 0.0f) return std::nullopt;
    const std::string_view name = event.name;
    // Tested before the general loop case, so that looping music becomes a Tone and not a Hum.
    if (event.bank == "Music")
        return Recipe{Kind::Tone, pitch(event.id, 110.0f),
                      event.loop ? 0.0f : std::min(seconds, kLongestStinger), 0.06f, SoundBus::Music};
    if (event.loop) return Recipe{Kind::Hum, pitch(event.id, 110.0f), 0.0f, 0.05f};
    if (contains(name, "EXPLOSION") || contains(name, "DESTROY") || contains(name, "DEATH") ||
        contains(name, "IMPACT"))
        return Recipe{Kind::Noise, 0.0f, std::min(seconds, kLongestNoise), 0.3f};
    if (event.bank == "SFX_UI") return Recipe{Kind::Click, pitch(event.id, 880.0f), kClickSeconds, 0.25f};
    return Recipe{Kind::Blip, pitch(event.id, 330.0f), std::min(seconds, kLongestBlip), 0.2f};
}

}  // namespace

std::optional<SoundSynth::Recipe> SoundSynth::recipe_for(const SoundEventInfo& event, std::uint32_t variant) {
    std::optional<Recipe> recipe = plain_recipe(event);
    if (recipe && variant != 0) {
        // Ten shifts from five semitones down to five up; none leaves the plain pitch.
        static constexpr int kShifts[] = {-5, -4, -3, -2, -1, 1, 2, 3, 4, 5};
        // Variant 13 picks index 3, two semitones down, which turns 440 Hz into about 392 Hz.
        // Noise has frequency 0, so its variants sound alike.
        const int shift = kShifts[variant % std::size(kShifts)];
        recipe->frequency *= std::pow(2.0f, static_cast<float>(shift) / 12.0f);
    }
    return recipe;
}

SoundSynth::SoundSynth(int sample_rate) : _rate(sample_rate) {}

void SoundSynth::set_sample_rate(int sample_rate) {
    // Voices store lengths and fades in frames, so another rate would change the duration and
    // pitch of those already playing.
    assert(_voices.empty() && "the rate changes only before anything plays");
    _rate = sample_rate;
}

void SoundSynth::start(PlayingId playing, const Recipe& recipe, ObjectId object, StereoGain gain) {
    // New voices go to the back, so the front one is the oldest. It is cut at once, without a
    // fade.
    if (_voices.size() >= kMaxVoices) _voices.erase(_voices.begin());
    Voice voice;
    voice.playing = playing;
    voice.recipe = recipe;
    voice.object = object;
    voice.gain = gain;
    // Starting with gain and target equal keeps the first block from gliding in from the default
    // gains.
    voice.target = gain;
    // A quarter second at 48000 frames per second is 12000 frames; 0 seconds gives 0, which marks
    // an endless voice.
    voice.length = static_cast<std::int64_t>(std::lround(recipe.seconds * _rate));
    // Mixing in the playing id gives simultaneous noise bursts different sequences.
    voice.noise = 0x9e3779b9u ^ playing;
    _voices.push_back(voice);
}

void SoundSynth::stop(PlayingId playing, int fade_ms, FadeCurve curve) {
    const auto declick = static_cast<std::int64_t>(kDeclickSeconds * _rate);
    for (Voice& voice : _voices) {
        // A voice already fading keeps its first fade; restarting it would make the level jump
        // back up.
        if (voice.playing != playing || voice.fade_position >= 0) continue;
        // The cast widens the product to 64 bits before the division. At 48000 frames per second
        // 500 ms gives 24000 frames, while 0 ms gives the minimum of 192.
        voice.fade_length = std::max(declick, static_cast<std::int64_t>(fade_ms) * _rate / 1000);
        voice.fade_position = 0;
        voice.curve = curve;
    }
}

float SoundSynth::sample(Voice& voice) const {
    const Recipe& r = voice.recipe;
    const double t = static_cast<double>(voice.position) / _rate;
    const double progress = voice.length > 0 ? static_cast<double>(voice.position) / voice.length : 0.0;
    double value = 0.0;
    double step = r.frequency / _rate;
    switch (r.kind) {
        case Kind::Click:
            value = std::sin(kTwoPi * voice.phase) * std::exp(-t / 0.008);
            break;
        case Kind::Blip:
            // The pitch falls in a line to 60% of its start, for example from 330 Hz to 198 Hz.
            step *= 1.0 - 0.4 * progress;
            value = std::sin(kTwoPi * voice.phase) * (1.0 - progress) * (1.0 - progress);
            break;
        case Kind::Noise: {
            const float white = static_cast<float>(next_noise(voice.noise)) / 2147483648.0f - 1.0f;
            // A one-pole low-pass: each frame moves a fifth of the way to the new white value,
            // which dulls the hiss. The doubling below makes up for some of the lost level.
            voice.filtered += 0.2f * (white - voice.filtered);
            value = voice.filtered * 2.0 * std::exp(-4.0 * progress);
            break;
        }
        case Kind::Tone: {
            const double body = voice.length > 0 ? std::exp(-2.0 * progress) : 1.0;
            value = (std::sin(kTwoPi * voice.phase) + 0.5 * std::sin(kTwoPi * voice.phase2)) / 1.5 * body *
                    std::min(1.0, t / 0.05);
            // The upper note, a fifth above, needs its own phase: 1.5 times the main phase would
            // jump whenever that wraps from 1 to 0. The Hum's doubled phase does not, since it
            // wraps on a whole cycle.
            voice.phase2 = std::fmod(voice.phase2 + step * 1.5, 1.0);
            break;
        }
        case Kind::Hum:
            value = (std::sin(kTwoPi * voice.phase) + 0.3 * std::sin(2.0 * kTwoPi * voice.phase)) / 1.3 *
                    std::min(1.0, t / 0.1);
            break;
    }
    // Summing steps instead of multiplying by time keeps the wave continuous while a Blip's step
    // changes, and wrapping keeps precision in endless voices.
    voice.phase = std::fmod(voice.phase + step, 1.0);
    double gain = r.gain * std::min(1.0, t / kDeclickSeconds);
    if (voice.length > 0)
        gain *= std::min(1.0, static_cast<double>(voice.length - voice.position) / (kDeclickSeconds * _rate));
    if (voice.fade_position >= 0) {
        // `mix` tests `ended` before each frame, so the position stays below the length and `left`
        // above 0. Halfway through, the linear curve gives 0.5 and Log3 gives 0.125.
        const double left = 1.0 - static_cast<double>(voice.fade_position) / voice.fade_length;
        gain *= voice.curve == FadeCurve::Log3 ? left * left * left : left;
        ++voice.fade_position;
    }
    ++voice.position;
    return static_cast<float>(value * gain);
}

bool SoundSynth::ended(const Voice& voice) const {
    if (voice.fade_position >= 0 && voice.fade_position >= voice.fade_length) return true;
    return voice.length > 0 && voice.position >= voice.length;
}

void SoundSynth::mix(float* out, int frames) {
    // Voices are added onto the buffer, so it must start at zero; with no voices the result is
    // silence.
    std::fill(out, out + 2 * frames, 0.0f);
    for (Voice& voice : _voices) {
        const float left_step = frames > 0 ? (voice.target.left - voice.gain.left) / float(frames) : 0.0f;
        const float right_step = frames > 0 ? (voice.target.right - voice.gain.right) / float(frames) : 0.0f;
        for (int i = 0; i < frames && !ended(voice); ++i) {
            const float s = sample(voice);
            // Counting from 1 makes the last frame of the block land on the target, where the next
            // block begins.
            const auto done = float(i + 1);
            out[2 * i] += s * (voice.gain.left + left_step * done);
            out[2 * i + 1] += s * (voice.gain.right + right_step * done);
        }
        voice.gain = voice.target;
    }
    // Done after the loop because erasing moves the elements; the order of the rest is kept, so
    // the oldest voice stays in front.
    std::erase_if(_voices, [this](const Voice& voice) { return ended(voice); });
}

}  // namespace eng
