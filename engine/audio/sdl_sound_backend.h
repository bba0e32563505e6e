#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/sound_backend.h"
#include "engine/audio/sound_synth.h"

namespace eng {

/// Voices events on the machine's audio device through SDL, with the synthesised sounds of `SoundSynth`.
/// Only the desktop game uses it; headless runs and tests never open a device.
class SdlSoundBackend : public SoundBackend {
public:
    SdlSoundBackend() = default;
    SdlSoundBackend(const SdlSoundBackend&) = delete;
    SdlSoundBackend& operator=(const SdlSoundBackend&) = delete;
    ~SdlSoundBackend() override;

    // See SoundBackend::initialize
    bool initialize() override;
    // See SoundBackend::is_ready
    bool is_ready() const override { return _device != 0; }
    // See SoundBackend::event_posted
    void event_posted(PlayingId playing, const SoundEventInfo& event, ObjectId object) override;
    // See SoundBackend::playing_stopped
    void playing_stopped(PlayingId playing, int fade_ms, FadeCurve curve) override;

private:
    static void fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t _device = 0;
    bool _subsystem = false;
    std::unique_ptr<SoundSynth> _synth;
};

}  // namespace eng
