#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound_backend.h"
#include "engine/scene/resource.h"

namespace eng {

/// A reference to a sound event by name, as scenes hold it; an empty reference has the id 0.
class SoundEvent : public ResourceClones<SoundEvent> {
public:
    SoundEvent() = default;
    /// A reference to the event `event_name`.
    explicit SoundEvent(std::string_view event_name);

    /// The event's name.
    std::string name;
    /// The identifier of the name (0 for an empty reference).
    SoundId id = 0;

    /// Posts the event on a registered game object; the playing id, or 0.
    PlayingId post(Object* game_object) const;
    /// Fades out every instance of the event playing on the game object.
    void stop(const Object* game_object, int fade_ms = 0, FadeCurve curve = FadeCurve::Linear) const;
};

}  // namespace eng
