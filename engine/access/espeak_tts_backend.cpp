/*
 * Turns text into 16-bit samples with espeak-ng and plays them through an SDL audio queue. The
 * first call that needs the library starts it, and the outcome, good or bad, holds for the rest of
 * the run. Speaking checks the library and the device, lets synthesize gather the samples through
 * a callback, then queues them. g_target links that callback to the running synthesize call, so
 * two calls must not overlap.
 */
#include "engine/access/espeak_tts_backend.h"

#include <SDL.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/core/log.h"

namespace eng {

namespace {

// Alternative timbres of every voice, picked by `TtsUtterance::variant` (1 is the first).
constexpr const char* kVariants[] = {"m1", "f1", "m3", "f2", "m5", "f3", "m7", "f4"};
constexpr int kVariantCount = static_cast<int>(std::size(kVariants));

// Where the synthesis callback writes; only set while `synthesize` runs.
std::vector<std::int16_t>* g_target = nullptr;

int collect(short* samples, int count, espeak_EVENT*) {
    // espeak-ng also calls back with null samples to mark the end of synthesis, which adds nothing
    // here.
    if (samples && g_target) g_target->insert(g_target->end(), samples, samples + count);
    // Zero tells espeak-ng to go on; one would abort the synthesis.
    return 0;
}

bool start_library() {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    // Synchronous mode makes espeak_ng_Synthesize return only after its last callback, which
    // synthesize relies on when it hands out a local vector as the target.
    if (status == ENS_OK) status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) {
        char message[256];
        espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
        push_warning(str("[TTS] espeak-ng cannot start: ", message));
        return false;
    }
    espeak_SetSynthCallback(&collect);
    return true;
}

bool library() {
    // A static local runs start_library once, so a failed start gives one warning and is not tried
    // again.
    static const bool started = start_library();
    return started;
}

std::string lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can become.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Rounds before clamping: a volume of 0.255 at scale 100 becomes 26, and 1.5 becomes 150, then
// 100.
int scaled(float value, float scale, int low, int high) {
    return std::clamp(static_cast<int>(std::lround(value * scale)), low, high);
}

}  // namespace

EspeakTtsBackend::~EspeakTtsBackend() {
    // The device has to be closed before its subsystem is released; both are skipped if speech
    // never got that far.
    if (_device) SDL_CloseAudioDevice(_device);
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool EspeakTtsBackend::is_available() {
    return library();
}

int EspeakTtsBackend::get_sample_rate() {
    return library() ? espeak_ng_GetSampleRate() : 0;
}

std::vector<TtsVoice> EspeakTtsBackend::get_voices() {
    std::vector<TtsVoice> voices;
    if (!library()) return voices;
    for (const espeak_VOICE** v = espeak_ListVoices(nullptr); v && *v; ++v) {
        // A zero-terminated list of (priority byte, language text) pairs.
        for (const char* entry = (*v)->languages; entry && *entry; entry += std::strlen(entry + 1) + 2)
            voices.push_back(
                {(*v)->identifier, (*v)->name, lower(entry + 1), static_cast<unsigned char>(*entry)});
    }
    return voices;
}

std::vector<std::int16_t> EspeakTtsBackend::synthesize(const TtsUtterance& utterance) {
    std::vector<std::int16_t> samples;
    if (!library() || utterance.text.empty()) return samples;
    std::string voice = utterance.voice;
    // Variants wrap around the table: with 8 entries, 2 appends "+f1" and 9 appends "+m1" again.
    if (utterance.variant > 0) voice += str("+", kVariants[(utterance.variant - 1) % kVariantCount]);
    if (espeak_ng_SetVoiceByName(voice.c_str()) != ENS_OK) {
        push_error(str("[TTS] Unknown voice: ", voice));
        return samples;
    }
    espeak_ng_SetParameter(
        espeakRATE, scaled(utterance.speed, espeakRATE_NORMAL, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
    espeak_ng_SetParameter(espeakVOLUME, scaled(utterance.volume, 100.0f, 0, 100), 0);
    espeak_ng_SetParameter(espeakPITCH, scaled(utterance.pitch, 100.0f, 0, 100), 0);
    // Set just before synthesis and cleared right after, so the callback cannot write to a vector
    // that is gone.
    g_target = &samples;
    // The size counts the terminating zero as well.
    espeak_ng_Synthesize(utterance.text.c_str(), utterance.text.size() + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8, nullptr, nullptr);
    g_target = nullptr;
    return samples;
}

bool EspeakTtsBackend::open_device() {
    if (_device) return true;
    if (_device_failed) return false;
    // Assumes failure until the end, so both early returns below leave the flag set and later
    // utterances do not retry or repeat the warning.
    _device_failed = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        push_warning(str("[TTS] No audio for speech: ", SDL_GetError()));
        return false;
    }
    _subsystem = true;
    SDL_AudioSpec want{};
    want.freq = get_sample_rate();
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    // No callback in the spec means samples are pushed with SDL_QueueAudio; allowing no changes
    // makes SDL convert to the hardware's format itself.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (_device == 0) {
        push_warning(str("[TTS] Cannot open the audio device for speech: ", SDL_GetError()));
        return false;
    }
    _device_failed = false;
    // SDL opens devices paused.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

bool EspeakTtsBackend::speak(const TtsUtterance& utterance) {
    if (!library() || !open_device()) return false;
    std::vector<std::int16_t> samples = synthesize(utterance);
    // Returns before the queue is cleared, so an utterance that yields no sound does not cut off
    // the current one.
    if (samples.empty()) return false;
    if (utterance.interrupt) SDL_ClearQueuedAudio(_device);
    return SDL_QueueAudio(_device, samples.data(),
                          static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t))) == 0;
}

void EspeakTtsBackend::stop() {
    if (_device) SDL_ClearQueuedAudio(_device);
}

}  // namespace eng
