#pragma once

#include <vector>

#include "engine/access/tts_utterance.h"
#include "engine/access/tts_voice.h"

namespace eng {

/// A speech synthesiser: the installed voices and speaking an utterance.
class TtsBackend {
public:
    virtual ~TtsBackend() = default;

    /// Every installed voice, once per language it speaks.
    virtual std::vector<TtsVoice> get_voices() = 0;
    /// Speaks (or queues) an utterance; false when it cannot.
    virtual bool speak(const TtsUtterance& utterance) = 0;
    /// Stops speaking and drops what is queued.
    virtual void stop() = 0;
};

}  // namespace eng
