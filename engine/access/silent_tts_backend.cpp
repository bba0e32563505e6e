/*
 * Records each utterance instead of voicing it, so speaking here reports success.
 */
#include "engine/access/silent_tts_backend.h"

namespace eng {

SilentTtsBackend::SilentTtsBackend() : _voices{{"en", "English", "en", 2}} {}

bool SilentTtsBackend::speak(const TtsUtterance& utterance) {
    _spoken.push_back(utterance);
    return true;
}

}  // namespace eng
