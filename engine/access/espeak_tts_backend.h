#pragma once

#include <cstdint>
#include <vector>

#include "engine/access/tts_backend.h"

namespace eng {

/// Speech through espeak-ng: its voices by language, synthesis into memory, and playback on the machine's
/// audio device through SDL (opened on the first utterance). The library keeps one global state, so every
/// instance shares it; main thread only.
class EspeakTtsBackend : public TtsBackend {
public:
    EspeakTtsBackend() = default;
    EspeakTtsBackend(const EspeakTtsBackend&) = delete;
    EspeakTtsBackend& operator=(const EspeakTtsBackend&) = delete;
    ~EspeakTtsBackend() override;

    /// Whether the library and its voice data could be loaded.
    static bool is_available();
    /// Samples per second of the synthesised sound.
    static int get_sample_rate();
    /// The utterance as mono 16-bit samples; empty when the voice is unknown or the library is missing.
    std::vector<std::int16_t> synthesize(const TtsUtterance& utterance);

    // See TtsBackend::get_voices
    std::vector<TtsVoice> get_voices() override;
    // See TtsBackend::speak
    bool speak(const TtsUtterance& utterance) override;
    // See TtsBackend::stop
    void stop() override;

private:
    bool open_device();

    std::uint32_t _device = 0;
    bool _subsystem = false;
    bool _device_failed = false;
};

}  // namespace eng
