#pragma once

#include <cstdint>

#include "engine/audio/sound_backend.h"
#include "engine/audio/sound_mixer.h"
#include "engine/audio/sound_synth.h"

namespace eng {

/// Voices the sound engine's calls with the synthesised sounds of `SoundSynth`, mixed the way the calls
/// set: the bus volumes and the balance apply to every voice, a voice on a placed game object fades and
/// pans by where the object lies from the listener (followed every frame), and the object's switches pick
/// the variant of its voices. The SDL back-end plays `mix` on the audio device; tests call it themselves.
class SynthSoundBackend : public SoundBackend {
public:
    /// A back-end mixing `sample_rate` frames a second with the given mixing controls.
    explicit SynthSoundBackend(int sample_rate, SoundMixSettings settings = {});
    SynthSoundBackend(const SynthSoundBackend&) = delete;
    SynthSoundBackend& operator=(const SynthSoundBackend&) = delete;

    /// Writes `frames` stereo frames (left, right interleaved) of what sounds now; the caller holds the
    /// lock where another thread sends the calls (a device's callback does).
    void mix(float* out, int frames) { _synth.mix(out, frames); }
    /// The synthesiser (its voices).
    const SoundSynth& get_synth() const { return _synth; }

    // See SoundBackend::object_registered
    void object_registered(ObjectId object, std::string_view name) override;
    // See SoundBackend::object_unregistered
    void object_unregistered(ObjectId object) override;
    // See SoundBackend::listener_set
    void listener_set(ObjectId object) override;
    // See SoundBackend::position_set
    void position_set(ObjectId object, const Transform3D& transform) override;
    // See SoundBackend::event_posted
    void event_posted(PlayingId playing, const SoundEventInfo& event, ObjectId object) override;
    // See SoundBackend::playing_stopped
    void playing_stopped(PlayingId playing, int fade_ms, FadeCurve curve) override;
    // See SoundBackend::parameter_set
    void parameter_set(SoundId parameter, double value, ObjectId object) override;
    // See SoundBackend::switch_set
    void switch_set(SoundId group, SoundId value, ObjectId object) override;
    // See SoundBackend::flush
    void flush() override;

protected:
    /// Keeps the mixing thread out while the voices change; nothing to keep out without one.
    virtual void lock() {}
    /// Lets it in again.
    virtual void unlock() {}
    /// Changes the frame rate (once the device says what it plays at); only before anything plays.
    void set_sample_rate(int sample_rate) { _synth.set_sample_rate(sample_rate); }

private:
    SoundMixer _mixer;
    SoundSynth _synth;
    // Whether the gains may have changed since the voices last got theirs.
    bool _mix_changed = false;
};

}  // namespace eng
