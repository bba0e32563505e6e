/*
 * Turns each sound call into one line of text, kept in order of arrival. The overrides format
 * their arguments and pass the text to add, which stores it and bounds the number of position
 * lines; calls reads the lines back. Names given at registration go into a map that object_name
 * consults, so an object must be registered before its lines can show its name.
 */
#include "engine/audio/recording_sound_backend.h"

#include "engine/core/str.h"

namespace eng {

std::vector<std::string> RecordingSoundBackend::calls(bool with_positions) const {
    std::vector<std::string> out;
    for (const Line& line : _lines)
        if (with_positions || !line.position) out.push_back(line.text);
    return out;
}

void RecordingSoundBackend::add(std::string text, bool position) {
    _lines.push_back({std::move(text), position});
    // Only position lines count towards the limit. The 16385th makes forgotten 16385 / 2 = 8192,
    // so 8193 stay and the next trim comes 8192 position lines later.
    if (!position || ++_positions <= MAX_POSITION_LINES) return;
    const std::size_t forgotten = _positions / 2;
    std::size_t left = forgotten;
    // The countdown is captured by reference, so it carries on from line to line; lines of other
    // kinds stay in order.
    std::erase_if(_lines, [&left](const Line& line) {
        if (!line.position || left == 0) return false;
        --left;
        return true;
    });
    _positions -= forgotten;
}

std::string RecordingSoundBackend::object_name(ObjectId object) const {
    auto it = _names.find(object);
    // An id without a name reads as its number, 7 as "#7".
    return it == _names.end() ? str("#", object) : it->second;
}

void RecordingSoundBackend::bank_loaded(const SoundBank& bank) {
    add(str("load_bank ", bank.get_name()));
}

void RecordingSoundBackend::bank_unloaded(std::string_view name) {
    add(str("unload_bank ", name));
}

void RecordingSoundBackend::object_registered(ObjectId object, std::string_view name) {
    _names[object] = std::string(name);
    add(str("register ", name));
}

void RecordingSoundBackend::object_unregistered(ObjectId object) {
    // The name stays in the map, so later lines about this object still show it.
    add(str("unregister ", object_name(object)));
}

void RecordingSoundBackend::listener_set(ObjectId object) {
    add(str("listener ", object_name(object)));
}

void RecordingSoundBackend::position_set(ObjectId object, const Transform3D& transform) {
    const Vector3& o = transform.origin;
    add(str("position ", object_name(object), " ", o.x, ", ", o.y, ", ", o.z), true);
}

void RecordingSoundBackend::event_posted(PlayingId playing, const SoundEventInfo& event, ObjectId object) {
    add(str("post ", event.name, " on ", object_name(object), " as ", playing));
}

void RecordingSoundBackend::playing_stopped(PlayingId playing, int fade_ms, FadeCurve curve) {
    add(str("stop ", playing, " fade ", fade_ms, curve == FadeCurve::Log3 ? " log3" : " linear"));
}

void RecordingSoundBackend::parameter_set(SoundId parameter, double value, ObjectId object) {
    add(str("parameter ", parameter, " = ", value,
            object ? " on " + object_name(object) : std::string(" global")));
}

void RecordingSoundBackend::state_set(SoundId group, SoundId state) {
    add(str("state ", group, " = ", state));
}

void RecordingSoundBackend::switch_set(SoundId group, SoundId value, ObjectId object) {
    add(str("switch ", group, " = ", value, " on ", object_name(object)));
}

}  // namespace eng
