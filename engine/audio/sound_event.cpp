/*
 * Hashes an event name into an id once, at construction, then posts and stops through the
 * SoundEngine singleton by that id; assigning `name` later leaves the id unchanged.
 */
#include "engine/audio/sound_event.h"

#include "engine/audio/sound_engine.h"
#include "engine/core/random.h"

namespace eng {

SoundEvent::SoundEvent(std::string_view event_name) : name(event_name), id(fnv1_32_lower(event_name)) {}

PlayingId SoundEvent::post(Object* game_object) const {
    return SoundEngine::get().post_event(id, game_object);
}

void SoundEvent::stop(const Object* game_object, int fade_ms, FadeCurve curve) const {
    SoundEngine::get().stop_event(id, game_object, fade_ms, curve);
}

}  // namespace eng
