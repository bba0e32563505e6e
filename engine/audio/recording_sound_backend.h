#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound_backend.h"

namespace eng {

/// A silent back-end that keeps every call it receives, in order, as one line of text each: headless runs
/// use it, and tests read it as the record of what the game asked of the sound engine. Game objects appear
/// under their registered names, events under their table names, other identifiers as numbers.
///
/// Lines: "load_bank B", "unload_bank B", "register N", "unregister N", "listener N", "position N x, y, z",
/// "post E on N as P", "stop P fade MS log3|linear", "parameter ID = V on N" (or "global"), "state G = S",
/// "switch G = S on N".
class RecordingSoundBackend : public SoundBackend {
public:
    /// Position lines kept at most: past it the older half of them is forgotten, so that a long headless run
    /// does not grow with every move of every emitter.
    static constexpr std::size_t MAX_POSITION_LINES = std::size_t(1) << 14;

    /// The recorded lines in order; position lines only when asked, since emitters send one per move.
    std::vector<std::string> calls(bool with_positions = false) const;
    /// Forgets what was recorded (registered names are kept).
    void clear() {
        _lines.clear();
        _positions = 0;
    }
    /// Makes the back-end report that it is up or not, to test waiting for the initialisation.
    void set_ready(bool ready) { _ready = ready; }

    // See SoundBackend::is_ready
    bool is_ready() const override { return _ready; }
    // See SoundBackend::bank_loaded
    void bank_loaded(const SoundBank& bank) override;
    // See SoundBackend::bank_unloaded
    void bank_unloaded(std::string_view name) override;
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
    // See SoundBackend::state_set
    void state_set(SoundId group, SoundId state) override;
    // See SoundBackend::switch_set
    void switch_set(SoundId group, SoundId value, ObjectId object) override;

private:
    struct Line {
        std::string text;
        bool position = false;
    };
    std::string object_name(ObjectId object) const;
    void add(std::string text, bool position = false);

    std::vector<Line> _lines;
    std::size_t _positions = 0;
    std::unordered_map<ObjectId, std::string> _names;
    bool _ready = true;
};

}  // namespace eng
