#pragma once

#include <string>

namespace eng {

/// One text to speak and how.
struct TtsUtterance {
    std::string text;        ///< UTF-8 text, without rich-text tags.
    std::string voice;       ///< The voice's id (`TtsVoice::id`).
    int variant = 0;         ///< 0 for the voice itself, 1 and up for alternative timbres of it.
    float speed = 1.0f;      ///< 1 is the voice's normal rate.
    float volume = 1.0f;     ///< 0 to 1.
    float pitch = 0.5f;      ///< 0 to 1; 0.5 is the voice's normal pitch.
    bool interrupt = false;  ///< Cuts what is being spoken instead of queueing after it.
};

}  // namespace eng
