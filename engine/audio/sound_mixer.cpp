#include "engine/audio/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Loudness follows the square of a volume slider, so that its middle sounds about half as loud.
float volume_factor(double volume) {
    const double share = std::clamp(volume, 0.0, 100.0) / 100.0;
    return static_cast<float>(share * share);
}

// Moves a gain towards one side: -1 is the left alone, 1 the right alone; the centre keeps both.
void pan(StereoGain& gain, float side) {
    side = std::clamp(side, -1.0f, 1.0f);
    gain.left *= std::min(1.0f, 1.0f - side);
    gain.right *= std::min(1.0f, 1.0f + side);
}

}  // namespace

void SoundMixer::add_object(ObjectId object) {
    _objects.try_emplace(object);
}

void SoundMixer::remove_object(ObjectId object) {
    _objects.erase(object);
    if (_listener == object) _listener = 0;
}

void SoundMixer::set_position(ObjectId object, const Transform3D& transform) {
    auto it = _objects.find(object);
    if (it == _objects.end()) return;
    it->second.transform = transform;
    it->second.placed = true;
}

void SoundMixer::set_parameter(SoundId parameter, double value, ObjectId object) {
    if (object != 0) return;
    if (parameter == _settings.effects_volume) _effects_volume = value;
    if (parameter == _settings.music_volume) _music_volume = value;
    if (parameter == _settings.balance) _balance = value;
}

void SoundMixer::set_switch(SoundId group, SoundId value, ObjectId object) {
    auto it = _objects.find(object);
    if (it != _objects.end()) it->second.switches[group] = value;
}

std::optional<StereoGain> SoundMixer::gain(ObjectId object, SoundBus bus) const {
    auto it = _objects.find(object);
    if (it == _objects.end()) return std::nullopt;
    const float volume = volume_factor(bus == SoundBus::Music ? _music_volume : _effects_volume);
    StereoGain gain{volume, volume};
    auto listener = _objects.find(_listener);
    if (object != _listener && it->second.placed && listener != _objects.end() && listener->second.placed) {
        const Transform3D& ear = listener->second.transform;
        // Measured in the listener's own axes (+X to its right), whatever its scale.
        const Vector3 local =
            ear.basis.orthonormalized().transposed().xform(it->second.transform.origin - ear.origin);
        const float distance = local.length();
        const float near = _settings.full_volume_distance;
        const float far = std::max(_settings.silent_distance, near + 1e-3f);
        const float fade = std::clamp((far - distance) / (far - near), 0.0f, 1.0f);
        gain.left *= fade;
        gain.right *= fade;
        if (distance > 1e-6f) pan(gain, local.x / distance);
    }
    pan(gain, static_cast<float>((std::clamp(_balance, 0.0, 100.0) - 50.0) / 50.0));
    return gain;
}

std::uint32_t SoundMixer::variant(ObjectId object) const {
    auto it = _objects.find(object);
    if (it == _objects.end()) return 0;
    // A sum of one number per switch does not depend on the order the switches came in.
    std::uint32_t variant = 0;
    for (const auto& [group, value] : it->second.switches)
        variant += rand_from_seed(std::uint64_t(group) << 32 | value).value;
    return variant;
}

}  // namespace eng
