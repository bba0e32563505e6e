/*
 * Posts a stored sound event once per start. Without an audio manager the event is dropped, not
 * retried, and the command still finishes.
 */
#include "game/systems/level/commands/cmd_music_event.h"

#include "engine/core/str.h"
#include "game/systems/audio_sonvex/audio_manager.h"

std::string Level::CMD_Music_Event::_get_text(int /*indentation*/) const {
    return eng::str("CMD_Music_Event (", _event_id, ")");
}

bool Level::CMD_Music_Event::_cmd_process(double /*delta*/) {
    if (_posted) return true;
    _posted = true;
    if (AudioManager* audio = AudioManager::instance.get()) audio->post_music_event(_event_id);
    return true;
}
