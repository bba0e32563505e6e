#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/object.h"

/// The dialogue player's registry of speakers known globally by identifier, shared by every flow: a
/// crowd member registered here can be given lines in any flow.
class TextFlowPlayer {
public:
    /// Speakers by identifier, for the whole program.
    static std::unordered_map<std::string, eng::Weak<eng::Object>> GLOBAL_SPEAKERS;
    /// Forgets every globally registered speaker (the gameplay root does so when it becomes ready).
    static void CLEAR_GLOBAL_SPEAKERS() { GLOBAL_SPEAKERS.clear(); }
};
