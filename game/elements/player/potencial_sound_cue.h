#pragma once

#include <memory>

#include "engine/audio/sound_event.h"
#include "engine/audio/sound_parameter.h"
#include "engine/scene/node.h"

/// Follows the hold potential with sound: every change sets a game parameter on its parent's sound object
/// to the new potential, and a rise posts a sound event there. Its scene connects `on_hold_potencial_change`
/// to the player's `hold_potencial_change`.
class PotencialSoundCue : public eng::Clones<PotencialSoundCue, eng::Node> {
public:
    std::shared_ptr<eng::SoundEvent> sound_event;         ///< posted when the potential rises
    std::shared_ptr<eng::SoundParameter> game_parameter;  ///< set to the potential on every change

    /// The potential changed to `potencial`.
    void on_hold_potencial_change(int potencial);

private:
    int _level = 0;
};
