#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/math/transform3d.h"

namespace eng {

/// The volume control a sound follows.
enum class SoundBus : std::uint8_t {
    Effects,  ///< Every bank but the music.
    Music,    ///< The music bank.
};

/// How loud one voice is on the left and the right channel.
struct StereoGain {
    float left = 1.0f;   ///< Factor of the left channel.
    float right = 1.0f;  ///< Factor of the right channel.

    bool operator==(const StereoGain& other) const = default;
};

/// The sound project's mixing controls: which global game parameters are the volumes and the balance (all
/// on a 0 to 100 scale), and how far from the listener a 3-D sound fades out.
struct SoundMixSettings {
    SoundId effects_volume = fnv1_32_lower("UI_BUS_SOUNDEFFECTS");  ///< 0 silent, 100 full.
    SoundId music_volume = fnv1_32_lower("UI_BUS_MUSIC");           ///< 0 silent, 100 full.
    SoundId balance = fnv1_32_lower("UI_ACC_PANNING");              ///< 0 left only, 50 both, 100 right only.
    float full_volume_distance = 30.0f;  ///< World units within which a 3-D sound plays at full volume.
    float silent_distance = 90.0f;       ///< World units from which it is silent.
};

/// The mixing state of a sound output, kept from the sound engine's calls: the bus volumes and the balance,
/// where the listener and the game objects are, and the switches of each object. From it come the gains of
/// a voice (its bus volume, then a fade and a pan by where its object lies from the listener, then the
/// balance) and the variant of the voice its object's switches pick. Objects that were never placed, and
/// the listener itself, sound as 2-D sounds: no fade, no pan.
class SoundMixer {
public:
    /// A mixer of the given controls.
    explicit SoundMixer(SoundMixSettings settings = {}) : _settings(settings) {}

    /// A game object was registered.
    void add_object(ObjectId object);
    /// A game object was unregistered: its place and switches go.
    void remove_object(ObjectId object);
    /// A registered game object became the listener.
    void set_listener(ObjectId object) { _listener = object; }
    /// A game object moved.
    void set_position(ObjectId object, const Transform3D& transform);
    /// A game parameter was set (globally when `object` is 0); only the global mixing controls count.
    void set_parameter(SoundId parameter, double value, ObjectId object);
    /// A switch group took a value on a game object.
    void set_switch(SoundId group, SoundId value, ObjectId object);

    /// The gains of a voice of `bus` playing on `object`; none when the object is not registered (a
    /// one-shot that outlives its object keeps the gains it had).
    std::optional<StereoGain> gain(ObjectId object, SoundBus bus) const;
    /// The variant its switches pick for the voices of `object`: 0 without switches, the same number for
    /// the same switch values, whatever order they were set in.
    std::uint32_t variant(ObjectId object) const;

private:
    struct Placed {
        Transform3D transform;
        bool placed = false;
        std::unordered_map<SoundId, SoundId> switches;
    };

    SoundMixSettings _settings;
    std::unordered_map<ObjectId, Placed> _objects;
    ObjectId _listener = 0;
    double _effects_volume = 100.0;
    double _music_volume = 100.0;
    double _balance = 50.0;
};

}  // namespace eng
