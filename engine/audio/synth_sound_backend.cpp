/*
 * Feeds the sound engine's calls into a mixer that holds the state and a synthesiser that holds
 * the voices. A post reads variant and gains from the mixer and starts a voice; later changes only
 * raise a flag, and `flush` then passes fresh gains to the voices in one go. The lock is taken
 * only around the synthesiser, the one part `mix` touches.
 */
#include "engine/audio/synth_sound_backend.h"

#include <optional>

namespace eng {

SynthSoundBackend::SynthSoundBackend(int sample_rate, SoundMixSettings settings)
    : _mixer(settings), _synth(sample_rate) {}

void SynthSoundBackend::object_registered(ObjectId object, std::string_view) {
    _mixer.add_object(object);
}

void SynthSoundBackend::object_unregistered(ObjectId object) {
    _mixer.remove_object(object);
    // If the object was the listener, the voices of other objects lose their fade and pan too.
    _mix_changed = true;
}

void SynthSoundBackend::listener_set(ObjectId object) {
    _mixer.set_listener(object);
    _mix_changed = true;
}

void SynthSoundBackend::position_set(ObjectId object, const Transform3D& transform) {
    _mixer.set_position(object, transform);
    _mix_changed = true;
}

void SynthSoundBackend::event_posted(PlayingId playing, const SoundEventInfo& event, ObjectId object) {
    std::optional<SoundSynth::Recipe> recipe = SoundSynth::recipe_for(event, _mixer.variant(object));
    if (!recipe) return;
    // An object the mixer does not know plays at full gain on both sides.
    const StereoGain gain = _mixer.gain(object, recipe->bus).value_or(StereoGain{});
    lock();
    _synth.start(playing, *recipe, object, gain);
    unlock();
}

void SynthSoundBackend::playing_stopped(PlayingId playing, int fade_ms, FadeCurve curve) {
    lock();
    _synth.stop(playing, fade_ms, curve);
    unlock();
}

void SynthSoundBackend::parameter_set(SoundId parameter, double value, ObjectId object) {
    _mixer.set_parameter(parameter, value, object);
    _mix_changed = true;
}

void SynthSoundBackend::switch_set(SoundId group, SoundId value, ObjectId object) {
    // Raises no flag: switches are read only when an event is posted, so sounding voices keep
    // their pitch.
    _mixer.set_switch(group, value, object);
}

void SynthSoundBackend::flush() {
    if (!_mix_changed) return;
    _mix_changed = false;
    lock();
    // Voices whose object is gone get no value here and keep their last gains.
    _synth.set_gains([this](ObjectId object, SoundBus bus) { return _mixer.gain(object, bus); });
    unlock();
}

}  // namespace eng
