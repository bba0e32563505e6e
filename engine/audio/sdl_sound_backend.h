#pragma once

#include <cstdint>

#include "engine/audio/synth_sound_backend.h"

namespace eng {

/// Plays the synthesised, mixed sounds of `SynthSoundBackend` on the machine's audio device through SDL.
/// Only the desktop game uses it; headless runs and tests never open a device.
class SdlSoundBackend : public SynthSoundBackend {
public:
    SdlSoundBackend();
    ~SdlSoundBackend() override;

    // See SoundBackend::initialize
    bool initialize() override;
    // See SoundBackend::is_ready
    bool is_ready() const override { return _device != 0; }

protected:
    // See SynthSoundBackend::lock
    void lock() override;
    // See SynthSoundBackend::unlock
    void unlock() override;

private:
    static void fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t _device = 0;
    bool _subsystem = false;
};

}  // namespace eng
