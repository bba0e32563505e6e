#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "engine/math/transform3d.h"

namespace eng {

/// Identifier of one playing instance of an event; 0 means that nothing plays.
using PlayingId = std::uint32_t;

/// Shape of a fade-out.
enum class FadeCurve : std::uint8_t {
    Log3,    ///< Falls steeply at first, then tails off.
    Linear,  ///< Falls evenly.
};

/// Where the sound engine's calls end up: a device that voices them, or a recorder. The engine has already
/// checked every call, so a back-end only acts on it. Game objects are named by their object ids.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    /// Prepares the output; false when it cannot be used.
    virtual bool initialize() { return true; }
    /// Whether the output is up (the middleware's initialisation test).
    virtual bool is_ready() const { return true; }

    /// A bank's events became available.
    virtual void bank_loaded(const SoundBank& /*bank*/) {}
    /// A bank was unloaded.
    virtual void bank_unloaded(std::string_view /*name*/) {}
    /// A game object was registered under a name.
    virtual void object_registered(ObjectId /*object*/, std::string_view /*name*/) {}
    /// A game object was unregistered.
    virtual void object_unregistered(ObjectId /*object*/) {}
    /// A registered game object became the listener.
    virtual void listener_set(ObjectId /*object*/) {}
    /// A game object moved.
    virtual void position_set(ObjectId /*object*/, const Transform3D& /*transform*/) {}
    /// An event started playing on a game object as `playing`.
    virtual void event_posted(PlayingId /*playing*/, const SoundEventInfo& /*event*/, ObjectId /*object*/) {}
    /// A playing instance is to fade out over `fade_ms` milliseconds and end.
    virtual void playing_stopped(PlayingId /*playing*/, int /*fade_ms*/, FadeCurve /*curve*/) {}
    /// A game parameter was set on a game object, or globally when `object` is 0.
    virtual void parameter_set(SoundId /*parameter*/, double /*value*/, ObjectId /*object*/) {}
    /// A state group took a state.
    virtual void state_set(SoundId /*group*/, SoundId /*state*/) {}
    /// A switch group took a value on a game object.
    virtual void switch_set(SoundId /*group*/, SoundId /*value*/, ObjectId /*object*/) {}
    /// Once a frame, after the engine's bookkeeping: a back-end that gathers changes applies them here.
    virtual void flush() {}
};

}  // namespace eng
