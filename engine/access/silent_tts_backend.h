#pragma once

#include <vector>

#include "engine/access/tts_backend.h"

namespace eng {

/// A speech back-end that speaks nothing and keeps every utterance it is given, in order: headless runs
/// use it, and tests read what would have been said. Its voices are set by the test (one English voice
/// by default).
class SilentTtsBackend : public TtsBackend {
public:
    SilentTtsBackend();

    /// Replaces the installed voices (an empty list is a machine without voices).
    void set_voices(std::vector<TtsVoice> voices) { _voices = std::move(voices); }
    /// The utterances spoken so far.
    const std::vector<TtsUtterance>& get_spoken() const { return _spoken; }
    /// How many times speech was stopped.
    int get_stop_count() const { return _stops; }

    // See TtsBackend::get_voices
    std::vector<TtsVoice> get_voices() override { return _voices; }
    // See TtsBackend::speak
    bool speak(const TtsUtterance& utterance) override;
    // See TtsBackend::stop
    void stop() override { ++_stops; }

private:
    std::vector<TtsVoice> _voices;
    std::vector<TtsUtterance> _spoken;
    int _stops = 0;
};

}  // namespace eng
