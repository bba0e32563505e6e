#pragma once

#include <string>

#include "engine/audio/sound_bank.h"
#include "game/systems/level/commands/cmd.h"

/// Posts a music event through the audio manager on its first step after each start, and finishes.
class Level::CMD_Music_Event : public Level::CMD {
public:
    /// A command that posts `event_id` (a music event of ZK).
    explicit CMD_Music_Event(eng::SoundId event_id) : _event_id(event_id) {}

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override { _posted = false; }
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    eng::SoundId _event_id;
    bool _posted = false;
};
