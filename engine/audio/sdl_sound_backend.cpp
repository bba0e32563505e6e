/*
 * Plays the synthesised mix through an SDL audio device. Once initialize has opened and started
 * the device, SDL calls fill whenever it needs samples, and fill passes the buffer to mix. Code
 * between lock and unlock never overlaps that callback.
 */
#include "engine/audio/sdl_sound_backend.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng {

namespace {
constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 512;
}  // namespace

SdlSoundBackend::SdlSoundBackend() : SynthSoundBackend(kRate) {}

SdlSoundBackend::~SdlSoundBackend() {
    // The device goes first, so that its callback no longer mixes what is about to go.
    if (_device) SDL_CloseAudioDevice(_device);
    // Tracked apart from the device, since the subsystem may be up although opening the device
    // failed.
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundBackend::initialize() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        push_warning(str("[SOUND] No audio: ", SDL_GetError()));
        return false;
    }
    _subsystem = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlSoundBackend::fill;
    want.userdata = this;
    SDL_AudioSpec got{};
    // Only the rate may differ from the request, so fill can count on stereo floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0) {
        push_warning(str("[SOUND] Cannot open the audio device: ", SDL_GetError()));
        return false;
    }
    set_sample_rate(got.freq);
    // SDL opens devices paused; the actual rate is set before the callback starts.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlSoundBackend::lock() {
    SDL_LockAudioDevice(_device);
}

void SdlSoundBackend::unlock() {
    SDL_UnlockAudioDevice(_device);
}

// SDL holds the device's lock while it calls this.
void SdlSoundBackend::fill(void* self, std::uint8_t* stream, int bytes) {
    // Bytes become frames: 4096 / (4 * 2) = 512.
    static_cast<SdlSoundBackend*>(self)->mix(reinterpret_cast<float*>(stream),
                                             bytes / static_cast<int>(sizeof(float) * kChannels));
}

}  // namespace eng
